# gw_sources(<variable> <folder>...): every .cpp file below the folders.
function(gw_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# gw_expose(<target> <folder> <prefix>): lets the target and those that link it include the folder's
# headers as "<prefix>/...". Nothing else of the tree becomes visible, so an include against the
# direction of the layers fails to compile.
function(gw_expose target folder prefix)
    set(root "${PROJECT_BINARY_DIR}/include/${target}")
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY "${root}/${parent}")
    file(CREATE_LINK "${folder}" "${root}/${prefix}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# gw_subfolders(): adds every folder here that has a CMakeLists.txt.
function(gw_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# gw_tests(<name> <library>...): one GoogleTest program from every .cpp file below this folder.
function(gw_tests name)
    gw_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
