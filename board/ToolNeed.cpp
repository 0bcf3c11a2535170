/*
 * Stores the kind unchecked and leaves the other fields to their defaults.
 */
#include "board/ToolNeed.h"

ToolNeed::ToolNeed(int kind_value) : kind(kind_value) {}
