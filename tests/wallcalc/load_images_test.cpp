// The load images of the wall (placeholder, filled below).
#include <gtest/gtest.h>
