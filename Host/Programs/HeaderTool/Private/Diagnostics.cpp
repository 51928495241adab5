/*
 * Builds the tool's error output: a thrown FHeaderError carries a line and message, while
 * FDiagnostics collects entries that also name the file and joins them into text.
 */
#include "Diagnostics.h"

#include <utility>

namespace HeaderTool
{
	FHeaderError::FHeaderError(int InLine, std::string InMessage)
		: Line(InLine)
		, Message(std::move(InMessage))
	{
	}

	void ThrowHeaderError(int Line, std::string Message)
	{
		throw FHeaderError(Line, std::move(Message));
	}

	std::string FDiagnostic::Format() const
	{
		std::string Result = File;
		if (Line > 0)
		{
			Result += ":" + std::to_string(Line);
		}
		Result += Severity == ESeverity::Error ? ": error: " : ": warning: ";
		Result += Message;
		return Result;
	}

	void FDiagnostics::AddError(const std::string& File, int Line, const std::string& Message)
	{
		Entries.push_back({ESeverity::Error, File, Line, Message});
	}

	std::string FDiagnostics::FormatAll() const
	{
		std::string Result;
		for (const FDiagnostic& Entry : Entries)
		{
			Result += Entry.Format();
			Result += '\n';
		}
		return Result;
	}
} // namespace HeaderTool
