# Linux: the program over our stand-in for USER32, with an in-memory backend (tests,
# formsession) and a Qt 6 Widgets backend (the real window). The programs are made in
# their own folders: linux/ (compcalc) and formsession/.

# ---- The seam: our stand-in's declarations ----
add_library(platformapi INTERFACE)
target_include_directories(platformapi INTERFACE ${PROJECT_SOURCE_DIR}
                                                 ${PROJECT_SOURCE_DIR}/shell/seam/linux)

# ---- The layer, its backends, and the form's resources for the programs ----
add_subdirectory(${PROJECT_SOURCE_DIR}/user32 ${PROJECT_BINARY_DIR}/user32)
add_subdirectory(${PROJECT_SOURCE_DIR}/user32/memory ${PROJECT_BINARY_DIR}/user32/memory)
add_subdirectory(${PROJECT_SOURCE_DIR}/user32/qt ${PROJECT_BINARY_DIR}/user32/qt)
add_subdirectory(${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources)
add_subdirectory(${PROJECT_SOURCE_DIR}/desktop ${PROJECT_BINARY_DIR}/desktop)

# ---- The program's own files on Linux ----
target_sources(program PRIVATE ${PROJECT_SOURCE_DIR}/shell/seam/linux/filestore.cpp)

# ---- The Linux program ----
add_subdirectory(${PROJECT_SOURCE_DIR}/linux ${PROJECT_BINARY_DIR}/linux)
