#pragma once

// Marks what the shared libraries export: the public face. Everything else is hidden.
#define TESL_API __attribute__((visibility("default")))
