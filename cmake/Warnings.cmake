# Warnings are errors in our own code. Targets opt in with varo_warnings(<target>).
function(varo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
