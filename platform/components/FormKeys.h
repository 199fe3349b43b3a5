#pragma once

// From now on every key event of a control goes first to the key handlers of its window.
void RouteKeysToForms();
