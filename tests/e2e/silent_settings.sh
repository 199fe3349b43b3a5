# Sourced by the end-to-end scripts once they stand in their fresh directory $work: the player's
# settings are the test's own, in a hidden folder out of the way of checks on the game's files,
# with speech off so that a run is silent. A test about speech writes Speech=true over it.
export XDG_CONFIG_HOME="$work/.config"
mkdir -p "$XDG_CONFIG_HOME/quillmere"
printf '[General]\nSpeech=false\n' >"$XDG_CONFIG_HOME/quillmere/quillmere.conf"
