# The libraries of the case library_layouts that call gruvel_target_tables(), each
# zelk_<name>: read by the case, which makes them, and by its builds, which check
# what the build made of them.
set(zelk_layout_libraries shared static objects unity_a unity_b)
