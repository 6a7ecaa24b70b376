// The dialog operations every backend must give alike. A test executable links
// dialogcontract.cpp and defines these two functions for its own backend.
#pragma once

// Makes the backend current and fresh, before each test creates its dialog.
void installcontractbackend();
// Lets the backend's pending events run after an action (the in-memory backend has none).
void pumpbackend();
