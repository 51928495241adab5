// Turns the raw comment text in front of a declaration into its ToolTip metadata, the way the
// engine's header tool formats it.
#pragma once

#include <string>
#include <string_view>

namespace HeaderTool
{
	// Steps, in order:
	//  1. nothing meaningful (no alphanumeric character, nothing above U+00FF) gives "";
	//  2. hidden parts "/*~ ... */" and "//~ ..." (with their line break) are removed;
	//  3. comment markers are removed: "/**" for a documentation comment, "/*" for a C comment, then
	//     "*/" for either; a text that starts with "//" loses every "///", then every "//";
	//  4. '\r' is removed;
	//  5. tabs become spaces to the next multiple of 8 (columns counted from the last '\n', that
	//     '\n' included);
	//  6. each line loses trailing whitespace and, in a documentation comment, a leading '*' and one
	//     whitespace character after it;
	//  7. leading and trailing lines that are empty or only '-', '=' or '*' are dropped;
	//  8. every line loses up to as much leading whitespace as the first kept line has;
	//  9. lines are joined with '\n', and one leading and one trailing line break are removed.
	std::string FormatToolTip(std::string_view Comment);
} // namespace HeaderTool
