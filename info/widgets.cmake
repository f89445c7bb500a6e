# The widget side of the information commands: the message boxes and the web-site seam.
target_sources(vantorel_window PRIVATE ${CMAKE_CURRENT_LIST_DIR}/info_commands.cpp)
