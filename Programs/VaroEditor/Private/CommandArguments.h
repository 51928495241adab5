// The arguments of one command split into positional words and options, by a table of the
// options the command knows: "--name VALUE" and "--name=VALUE" for options with a value, "--flag"
// for switches, and options with a value that may be given more than once. Whatever is wrong comes
// back as one message for a usage error.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct FCommandOption
{
	const char* Name; // "--name"
	bool bTakesValue;
	// May be given again, each value kept (an option with a value only).
	bool bRepeats = false;
};

class FCommandArguments
{
public:
	// False (with OutError) for an unknown option, an option without its value or one given twice.
	bool Parse(const std::vector<std::string>& Args, const std::vector<FCommandOption>& Options, std::string& OutError);

	const std::vector<std::string>& GetPositional() const { return Positional; }
	bool HasFlag(const std::string& Name) const { return Flags.count(Name) != 0; }
	// The value of an option with a value, or null when it was not given.
	const std::string* FindValue(const std::string& Name) const;
	// Every value of a repeatable option, in command-line order.
	std::vector<std::string> GetValues(const std::string& Name) const;

	// OutError for a count of positional words outside [Min, Max], naming Usage ("LEVEL ACTOR").
	bool CheckPositionalCount(size_t Min, size_t Max, const char* Usage, std::string& OutError) const;

private:
	std::vector<std::string> Positional;
	std::set<std::string> Flags;
	std::map<std::string, std::string> Values;
	std::map<std::string, std::vector<std::string>> RepeatedValues;
};
