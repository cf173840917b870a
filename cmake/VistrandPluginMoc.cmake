# Runs moc on SOURCE, the one source of the Qt plug-in TARGET, which includes
# the output as "<name>.moc" at its end. A plug-in is one small class: AUTOMOC
# would give each of the program's hundred-odd plug-ins a step of its own
# that costs about a second (cmake's start, the scan, the bookkeeping) for a
# file moc reads in a tenth of that, and that waits until every library the
# plug-in links to is built. moc's dependency file keeps the output up to
# date with the headers it read.
#
# The output's folder is a quote-include folder of the compiler only: moc,
# given the target's include folders, would find the output of its previous
# run through the source's #include and name it in the dependency file as an
# input of its own step, a cycle that stops every later build.
function(vistrand_plugin_moc TARGET SOURCE)
  get_filename_component(name ${SOURCE} NAME_WE)
  # (Not "<target>_moc": trees built before moc lost the folder keep the
  # cycle recorded for the outputs there.)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_pluginmoc)
  set(output ${dir}/${name}.moc)
  set(parameters ${dir}/${name}.moc_parameters)
  set(includes "$<TARGET_PROPERTY:${TARGET},INCLUDE_DIRECTORIES>")
  set(definitions "$<TARGET_PROPERTY:${TARGET},COMPILE_DEFINITIONS>")
  file(GENERATE OUTPUT ${parameters} CONTENT
       "$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>\n>$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},\n-D>\n>-o\n${output}\n${SOURCE}\n")
  add_custom_command(OUTPUT ${output}
      COMMAND Qt5::moc --output-dep-file --dep-file-path ${output}.d @${parameters}
      DEPENDS ${SOURCE} ${parameters} Qt5::moc
      DEPFILE ${output}.d
      COMMENT "moc ${name} for ${TARGET}"
      VERBATIM)
  target_sources(${TARGET} PRIVATE ${output})
  set_source_files_properties(${output} PROPERTIES HEADER_FILE_ONLY ON)
  target_compile_options(${TARGET} PRIVATE -iquote${dir})
endfunction()
