# Linux: our stand-in for USER32 over a window model, with an in-memory backend (tests,
# formsession) and a Qt 6 Widgets backend (the real window).
