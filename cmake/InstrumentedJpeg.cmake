# For the fuzz build only: JPEG::JPEG becomes libjpeg-turbo compiled from Debian's source
# package of the version the program links, with the same sanitizers and libFuzzer's coverage
# instrumentation, and linked statically. The system's shared library carries no coverage, so a
# fuzzer linked to it steers only through our wrapper and never into the decoder's own paths.
# Every other build keeps the system's shared libjpeg (find_package(JPEG)).
include(ExternalProject)

set(SETTINGS_LIBJPEG_SOURCE "" CACHE PATH
    "Unpacked libjpeg-turbo source for the fuzz build (empty: fetched with apt-get source)")

set(libjpeg_prefix ${CMAKE_BINARY_DIR}/libjpeg-turbo)
set(libjpeg_build ${libjpeg_prefix}/build)
if(SETTINGS_LIBJPEG_SOURCE)
    set(libjpeg_source ${SETTINGS_LIBJPEG_SOURCE})
    set(libjpeg_fetch "")
else()
    set(libjpeg_source ${libjpeg_prefix}/source)
    set(libjpeg_fetch bash ${CMAKE_SOURCE_DIR}/scripts/libjpeg-source.sh ${libjpeg_source})
endif()

# The build type and sanitizers of this tree's own code (see the top-level file) plus coverage
# without libFuzzer's main(). SIMD is off: its assembly would carry no instrumentation, and the
# C paths it replaces (colour conversion, IDCT, upsampling) are the ones worth steering into.
set(libjpeg_flags "-fsanitize=address,undefined -fno-sanitize-recover=all")
string(APPEND libjpeg_flags " -fno-omit-frame-pointer -fsanitize=fuzzer-no-link")
set(libjpeg_library ${libjpeg_build}/libjpeg.a)

ExternalProject_Add(libjpeg_turbo
    PREFIX ${libjpeg_prefix}
    SOURCE_DIR ${libjpeg_source}
    BINARY_DIR ${libjpeg_build}
    DOWNLOAD_COMMAND ${libjpeg_fetch}
    UPDATE_COMMAND ""
    CMAKE_ARGS
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
        -DCMAKE_C_FLAGS=${libjpeg_flags}
        -DCMAKE_POSITION_INDEPENDENT_CODE=ON
        -DENABLE_SHARED=OFF
        -DENABLE_STATIC=ON
        -DWITH_SIMD=OFF
        -DWITH_TURBOJPEG=OFF
        -DWITH_JAVA=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${libjpeg_build} --target jpeg-static
    BUILD_BYPRODUCTS ${libjpeg_library}
    INSTALL_COMMAND ""
    TEST_COMMAND "")

# jpeglib.h, jmorecfg.h and jerror.h come from the source, jconfig.h from the build; both exist
# only once the step above has run, so they are made now for the imported target's sake.
file(MAKE_DIRECTORY ${libjpeg_source} ${libjpeg_build})
add_library(JPEG::JPEG STATIC IMPORTED GLOBAL)
set_target_properties(JPEG::JPEG PROPERTIES
    IMPORTED_LOCATION ${libjpeg_library}
    INTERFACE_INCLUDE_DIRECTORIES "${libjpeg_build};${libjpeg_source}")
add_dependencies(JPEG::JPEG libjpeg_turbo)
