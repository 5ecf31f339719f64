# Run by CPack on the package's files before it packs them: the manual page compressed and the
# change log beside the copyright, compressed, as a Debian package keeps its documents.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE pages "${root}/*.6")
foreach(page ${pages})
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${page}")
  endif()
endforeach()
file(GLOB_RECURSE copyrights "${root}/copyright")
foreach(copyright ${copyrights})
  get_filename_component(docdir "${copyright}" DIRECTORY)
  configure_file("${CPACK_KAV_CHANGELOG}" "${docdir}/changelog" COPYONLY)
  execute_process(COMMAND gzip -9nf "${docdir}/changelog" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${docdir}/changelog")
  endif()
endforeach()

# Debian keeps the programs of games in /usr/games: the command is there, and /usr/bin/kavallo
# is a link to it, so that the command stands where the player looks for it in either place. The
# command finds the programs and the data from its own directory, and /usr/games lies beside
# /usr/bin.
file(GLOB_RECURSE commands "${root}/kavallo")
foreach(command ${commands})
  get_filename_component(bindir "${command}" DIRECTORY)
  get_filename_component(bindirName "${bindir}" NAME)
  if(NOT bindirName STREQUAL "bin")
    continue()
  endif()
  get_filename_component(usr "${bindir}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${command}" "${usr}/games/kavallo")
  file(CREATE_LINK ../games/kavallo "${command}" SYMBOLIC)
endforeach()
