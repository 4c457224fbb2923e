#pragma once
// The libraries build with hidden visibility; LXAPI marks what a host may call.
// On Linux one attribute serves both the library and its users.
#define LXAPI __attribute__((visibility("default")))
