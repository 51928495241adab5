# Warnings in our own code. Targets opt in with varo_warnings(<target>). They stop the build where
# VARO_WARNINGS_AS_ERRORS is on, as the presets set it: a plain configure with a newer compiler,
# whose new warnings the code has not met yet, still builds.
option(VARO_WARNINGS_AS_ERRORS "Warnings in our own code are errors (the presets turn this on)" OFF)

function(varo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VARO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
