#pragma once

// Who makes Quillmere: shown in the main window's caption, the side windows and the word list notices.
inline constexpr char MakerName[] = "Quillmere Games";
// Short enough for the side windows' large-print address labels.
inline constexpr char MakerWebAddress[] = "quillmere.example";
// The one-line notice at the foot of the Help window.
inline constexpr char MakerNotice[] =
    "Copyright 15/12/2026 Quillmere Games. Free software under the MIT licence.";
