# Linux: our stand-in for USER32 over a window model, with an in-memory backend (tests,
# formsession) and a Qt 6 Widgets backend (the real window).

# ---- The layer and its backends ----
add_subdirectory(${PROJECT_SOURCE_DIR}/shell/linux ${PROJECT_BINARY_DIR}/shell/linux)
add_subdirectory(${PROJECT_SOURCE_DIR}/shell/memory ${PROJECT_BINARY_DIR}/shell/memory)
add_subdirectory(${PROJECT_SOURCE_DIR}/shell/qt ${PROJECT_BINARY_DIR}/shell/qt)
add_subdirectory(${PROJECT_SOURCE_DIR}/desktop ${PROJECT_BINARY_DIR}/desktop)

# ---- Programs ----
# formsession: replays an operator's session on the in-memory dialog, no display needed.
add_executable(formsession ${PROJECT_SOURCE_DIR}/shell/formsession/memorysession.cpp)
compcalc_defaults(formsession)
target_link_libraries(formsession PRIVATE program sessionscript platformmemory)
set_target_properties(formsession PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# compcalc: the real program, its dialog in a Qt 6 Widgets window.
add_executable(compcalc ${PROJECT_SOURCE_DIR}/shell/qt/qtmain.cpp)
compcalc_defaults(compcalc)
target_link_libraries(compcalc PRIVATE program platformqt)
set_target_properties(compcalc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
