# varo_require(<who> <target>...): stops the configure when a target that <who> builds on is not
# defined (a part of the tree missing, or a dependency not found), instead of leaving <who> out.
function(varo_require who)
  foreach(target ${ARGN})
    if(NOT TARGET ${target})
      message(FATAL_ERROR "${who} needs the target '${target}', which is not defined: is its part of the tree missing?")
    endif()
  endforeach()
endfunction()
