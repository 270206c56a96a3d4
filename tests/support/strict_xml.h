#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace Varnel {

/// Whether a strict XML 1.0 parser takes `text`: it must parse, and hold no character, raw or as a reference, that the
/// Char production leaves out. Checked apart from the writer, so that it cannot share the writer's mistakes.
testing::AssertionResult IsStrictXml(std::string_view text);

}  // namespace Varnel
