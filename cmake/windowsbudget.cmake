# What the shipped Windows program may be: one file within this many bytes that imports
# only DLLs every Windows has. Read by the executable check (tests/windows) and the
# footprint benchmark (bench/windowsfootprint.sh).
set(COMPCALC_WINDOWS_MAXBYTES 153600)  # 150 KiB
# COMDLG32 is not among them: the program loads it when the operator first opens a file
# dialog (shell/seam/windows/filedialogs.cpp), so that a start loads none of it.
set(COMPCALC_WINDOWS_DLLS kernel32 user32 gdi32 msvcrt)
