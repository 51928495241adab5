// Writes <Base>.generated.h and <Base>.gen.cpp for one resolved header model. The shape of both
// files is the contract with the object system (Host/CodeGen.h, UObject/ObjectMacros.h).
#pragma once

#include "Model.h"

#include <string>

namespace HeaderTool
{
	struct FGeneratedFiles
	{
		std::string Header; // <Base>.generated.h
		std::string Source; // <Base>.gen.cpp
	};

	FGeneratedFiles EmitGeneratedFiles(const FHeaderModel& Model);

	// A C++ string literal holding Text (UTF-8 kept raw; quotes, backslashes, control characters and
	// "??" escaped).
	std::string ToCppStringLiteral(const std::string& Text);

	// Text with ASCII letters in upper case (macro names, include guards, API macros).
	std::string ToUpper(std::string Text);

	// Value as "0x" and Digits upper-case hex digits (at least), as flags are written.
	std::string ToHex(uint64_t Value, int Digits);
} // namespace HeaderTool
