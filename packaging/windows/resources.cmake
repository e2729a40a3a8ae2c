# Included where the tarvin target is made: its icon, drawn from the desktop icon, and its
# version, in one resource.
find_program(TARVIN_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(TARVIN_ICOTOOL icotool REQUIRED)
set(tarvin_icon ${PROJECT_BINARY_DIR}/packaging/windows/tarvin.ico)
set(tarvin_icon_svg ${PROJECT_SOURCE_DIR}/packaging/org.tarvin.Tarvin.svg)
# The sizes Explorer and the taskbar ask for; the largest is stored as PNG, as Windows expects.
set(tarvin_icon_images)
set(tarvin_icon_commands)
foreach(size 16 24 32 48 256)
    set(image ${PROJECT_BINARY_DIR}/packaging/windows/tarvin-${size}.png)
    list(APPEND tarvin_icon_commands
         COMMAND ${TARVIN_RSVG_CONVERT} -w ${size} -h ${size} -o ${image} ${tarvin_icon_svg})
    if(size EQUAL 256)
        list(APPEND tarvin_icon_images -r ${image})
    else()
        list(APPEND tarvin_icon_images ${image})
    endif()
endforeach()
add_custom_command(OUTPUT ${tarvin_icon}
    ${tarvin_icon_commands}
    COMMAND ${TARVIN_ICOTOOL} -c -o ${tarvin_icon} ${tarvin_icon_images}
    DEPENDS ${tarvin_icon_svg}
    VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/tarvin.rc.in
               ${PROJECT_BINARY_DIR}/packaging/windows/tarvin.rc @ONLY)
target_sources(tarvin PRIVATE ${PROJECT_BINARY_DIR}/packaging/windows/tarvin.rc ${tarvin_icon})
set_source_files_properties(${PROJECT_BINARY_DIR}/packaging/windows/tarvin.rc
                            PROPERTIES OBJECT_DEPENDS ${tarvin_icon})
