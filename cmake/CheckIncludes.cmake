# Fails on the wrong includes that a target's include path cannot stop: the compiler finds system headers
# for everyone, and looks beside the including file first. Run with: cmake -DROOT=<project> -P <this file>
file(GLOB_RECURSE files RELATIVE "${ROOT}"
     "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/platform/*.cpp" "${ROOT}/platform/*.h")

foreach(file IN LISTS files)
    file(STRINGS "${ROOT}/${file}" lines REGEX "^ *# *include")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]*).*" "\\1" header "${line}")
        if(header MATCHES "\\.\\./")
            message(SEND_ERROR "${file}: ${header} climbs out of its layer")
        elseif(file MATCHES "^platform/")
            continue()
        elseif(header MATCHES "^slotmath/" AND NOT file MATCHES "^src/(slotmath|math/wrappers)/")
            message(SEND_ERROR "${file}: only the math wrappers may include ${header}")
        # The C++ library's headers have neither a folder nor an ending.
        elseif(header MATCHES "[./]" AND NOT EXISTS "${ROOT}/src/${header}" AND NOT header MATCHES "^platform/")
            message(SEND_ERROR "${file}: ${header} is not of the game, the platform or the C++ library")
        endif()
    endforeach()
endforeach()
