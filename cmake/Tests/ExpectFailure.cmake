# velmora_expect_failure(<What> <Status> <Output> <Pattern>)
# Stops a check script unless the command that What names failed (Status other
# than 0) with Output matching Pattern.
function(velmora_expect_failure What Status Output Pattern)
  if(Status EQUAL 0)
    message(FATAL_ERROR "${What} succeeded; expected an error matching: ${Pattern}")
  endif()
  if(NOT Output MATCHES "${Pattern}")
    message(FATAL_ERROR "${What} failed without an error matching '${Pattern}':\n${Output}")
  endif()
endfunction()
