# Precompiled headers for the C++ sources of a target: settings_precompile(target HEADER file),
# with file one of the headers in this folder. Each target builds its own, as the toolkit's
# modules it links add their own definitions. A unity build reads the headers once per unit
# anyway, and precompiling them would cost more than it saves.
function(settings_precompile target)
    cmake_parse_arguments(PARSE_ARGV 1 pch "" "HEADER" "")
    get_target_property(unity ${target} UNITY_BUILD)
    if(unity)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE
        "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/${pch_HEADER}>")
endfunction()
