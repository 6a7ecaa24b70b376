# Windows: the real Win32 program, its form compiled from the resource script by windres.
