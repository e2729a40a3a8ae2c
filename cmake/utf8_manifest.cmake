# Windows hands a program its arguments and takes narrow file names in the ANSI code page, which
# cannot hold Cyrillic ("Отчёт" arrives as "?????"). A manifest that sets the active code page to
# UTF-8 makes both UTF-8, like on Linux; Windows honours it from version 10 1903 (Microsoft, "Use
# UTF-8 code pages in Windows apps"), and so does Wine 8.
enable_language(RC)
add_library(tarvin_utf8_manifest OBJECT ${CMAKE_CURRENT_LIST_DIR}/windows/utf8_manifest.rc)

# Links the manifest into every executable defined under folder, so none is left out.
function(tarvin_link_utf8_manifest folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_libraries(${target} PRIVATE tarvin_utf8_manifest)
        endif()
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS folders)
        tarvin_link_utf8_manifest(${subfolder})
    endforeach()
endfunction()
