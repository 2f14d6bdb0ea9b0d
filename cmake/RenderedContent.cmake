# Sound effects from their recipes and music from its notation, into the build's own content folder.
set(sounds ${PROJECT_BINARY_DIR}/content/sounds)
set(recipes ${PROJECT_SOURCE_DIR}/content/sounds/effects.sox)
set(rendered ${PROJECT_BINARY_DIR}/sounds.stamp)
add_custom_command(OUTPUT ${rendered} DEPENDS ${recipes} scripts/render-sounds COMMENT "Rendering the sound effects"
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/render-sounds ${recipes} ${sounds}
  COMMAND ${CMAKE_COMMAND} -E touch ${rendered})

file(GLOB tunes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/music/*.abc)
foreach(tune ${tunes})
  get_filename_component(name ${tune} NAME_WE)
  add_custom_command(OUTPUT ${sounds}/music/${name}.wav DEPENDS ${tune} scripts/render-music COMMENT "Rendering the music ${name}"
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/render-music ${tune} ${sounds}/music/${name}.wav)
  list(APPEND rendered ${sounds}/music/${name}.wav)
endforeach()

add_custom_target(rendered-content ALL DEPENDS ${rendered})
add_dependencies(rendered-content ground-pattern)
