// Errors and warnings of the header tool, always reported as "file:line: error: message".
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace HeaderTool
{
	// A problem in the header being read that stops the run. Thrown by the reading stages and caught
	// by the driver, which adds the file name.
	class FHeaderError : public std::exception
	{
	public:
		FHeaderError(int InLine, std::string InMessage);

		int GetLine() const { return Line; }
		const std::string& GetMessage() const { return Message; }
		const char* what() const noexcept override { return Message.c_str(); }

	private:
		int Line;
		std::string Message;
	};

	// Stops the run with an error at a line of the header.
	[[noreturn]] void ThrowHeaderError(int Line, std::string Message);

	enum class ESeverity
	{
		Warning,
		Error,
	};

	struct FDiagnostic
	{
		ESeverity Severity = ESeverity::Error;
		std::string File;
		int Line = 0;
		std::string Message;

		// "file:line: error: message" (the line is left out when it is unknown).
		std::string Format() const;
	};

	// What one run of the tool reported, in order.
	class FDiagnostics
	{
	public:
		void AddError(const std::string& File, int Line, const std::string& Message);
		// Every entry formatted, one per line.
		std::string FormatAll() const;

	private:
		std::vector<FDiagnostic> Entries;
	};
} // namespace HeaderTool
