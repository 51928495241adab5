/*
 * Splits a command's words in one left-to-right pass. A word is either positional or looked up in
 * the caller's option table, whose entry decides whether it lands in Flags, Values or
 * RepeatedValues. Parse stops at the first error and keeps what it had stored by then, so the
 * accessors mean something only after it returned true. It never clears the containers, and it
 * leaves the number of positional words to CheckPositionalCount.
 */
#include "CommandArguments.h"

namespace
{
	const FCommandOption* FindOption(const std::vector<FCommandOption>& Options, const std::string& Name)
	{
		for (const FCommandOption& Option : Options)
		{
			if (Name == Option.Name)
			{
				return &Option;
			}
		}
		return nullptr;
	}

	// A lone "-" is a positional word, but "-5" counts as an option and must be in the table.
	bool IsOption(const std::string& Arg)
	{
		return Arg.size() > 1 && Arg[0] == '-';
	}
} // namespace

bool FCommandArguments::Parse(
	const std::vector<std::string>& Args, const std::vector<FCommandOption>& Options, std::string& OutError)
{
	for (size_t Index = 0; Index < Args.size(); ++Index)
	{
		const std::string& Arg = Args[Index];
		if (!IsOption(Arg))
		{
			Positional.push_back(Arg);
			continue;
		}
		const size_t Equals = Arg.find('=');
		const std::string Name = Arg.substr(0, Equals);
		const FCommandOption* Option = FindOption(Options, Name);
		if (!Option)
		{
			OutError = "unknown option '" + Name + "' (see --help)";
			return false;
		}
		// RepeatedValues is left out of this test, which is what lets a repeatable option come
		// again.
		if (Flags.count(Name) || Values.count(Name))
		{
			OutError = "option " + Name + " given twice";
			return false;
		}
		if (!Option->bTakesValue)
		{
			if (Equals != std::string::npos)
			{
				OutError = "option " + Name + " takes no value";
				return false;
			}
			Flags.insert(Name);
			continue;
		}
		std::string Value;
		if (Equals != std::string::npos)
		{
			Value = Arg.substr(Equals + 1);
		}
		else if (Index + 1 < Args.size())
		{
			// The next word is taken as it stands, even if it begins with a dash, and the loop
			// then skips it.
			Value = Args[++Index];
		}
		else
		{
			OutError = "option " + Name + " needs a value";
			return false;
		}
		if (Option->bRepeats)
		{
			RepeatedValues[Name].push_back(std::move(Value));
		}
		else
		{
			Values[Name] = std::move(Value);
		}
	}
	return true;
}

const std::string* FCommandArguments::FindValue(const std::string& Name) const
{
	const auto Found = Values.find(Name);
	return Found == Values.end() ? nullptr : &Found->second;
}

std::vector<std::string> FCommandArguments::GetValues(const std::string& Name) const
{
	const auto Found = RepeatedValues.find(Name);
	return Found == RepeatedValues.end() ? std::vector<std::string>() : Found->second;
}

bool FCommandArguments::CheckPositionalCount(size_t Min, size_t Max, const char* Usage, std::string& OutError) const
{
	if (Positional.size() < Min)
	{
		OutError = std::string("expected ") + Usage + " (see --help)";
		return false;
	}
	if (Positional.size() > Max)
	{
		OutError = std::string("unexpected argument '") + Positional[Max] + "' after " + Usage + " (see --help)";
		return false;
	}
	return true;
}
