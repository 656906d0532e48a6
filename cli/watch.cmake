# quorlex-cli watch: child processes, arrivals and removals, and a locked,
# flushed CSV record. The same sources on every system, over the platform
# library. Included by the Linux and the Windows build of quorlex-cli.
function(quorlex_add_watch target)
  set(dir ${PROJECT_SOURCE_DIR}/cli)
  target_sources(${target} PRIVATE ${dir}/watch.cpp ${dir}/watch_child.cpp ${dir}/watch_loop.cpp
                 ${dir}/watch_record.cpp ${dir}/attempt_record.cpp ${dir}/watch_attempt.cpp ${dir}/watch_log.cpp
                 ${dir}/watch_sim_bus.cpp ${dir}/watch_sources.cpp ${dir}/watch_wait.cpp)
  target_compile_definitions(${target} PRIVATE QUORLEX_WITH_WATCH)
endfunction()
