// Code every module library carries. The engine puts its per-module allocator forwarding here; the
// host's modules share the C++ runtime's allocator, so there is nothing to add.
#pragma once

#define PER_MODULE_BOILERPLATE
