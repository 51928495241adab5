// A small streaming JSON writer: objects, arrays, strings (UTF-8 passed through, control
// characters escaped, each byte that is not valid UTF-8 written as U+FFFD, so the text is always
// valid JSON), numbers, booleans and null, indented two spaces per level.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class FJsonWriter
{
public:
	void BeginObject();
	void EndObject();
	void BeginArray();
	void EndArray();

	// Inside an object: names the next value.
	void Key(std::string_view Name);

	void String(std::string_view Value);
	void Number(int64_t Value);
	void Number(double Value);
	void Bool(bool bValue);
	void Null();

	// Key followed by a value, for the common case.
	void Field(std::string_view Name, std::string_view Value) { Key(Name); String(Value); }
	void Field(std::string_view Name, const char* Value) { Key(Name); String(Value); }
	void Field(std::string_view Name, int64_t Value) { Key(Name); Number(Value); }
	void Field(std::string_view Name, int Value) { Key(Name); Number(static_cast<int64_t>(Value)); }
	void Field(std::string_view Name, bool bValue) { Key(Name); Bool(bValue); }
	// Key followed by an array of strings.
	void Field(std::string_view Name, const std::vector<std::string>& Values)
	{
		Key(Name);
		BeginArray();
		for (const std::string& Value : Values)
		{
			String(Value);
		}
		EndArray();
	}
	// Key followed by an array of numbers (a vector's components, say).
	void Field(std::string_view Name, std::initializer_list<double> Values)
	{
		Key(Name);
		BeginArray();
		for (const double Value : Values)
		{
			Number(Value);
		}
		EndArray();
	}

	const std::string& GetText() const { return Text; }
	// Whether a string written held bytes that are not UTF-8 (written as U+FFFD).
	bool ReplacedInvalidUtf8() const { return bReplacedInvalidUtf8; }

	// The JSON string body of Value; bOutReplaced (when given) is set when a byte was not UTF-8.
	static std::string Escape(std::string_view Value, bool* bOutReplaced = nullptr);

private:
	void BeforeValue();
	void NewLine();

	struct FLevel
	{
		bool bIsObject;
		bool bIsEmpty;
	};
	std::string Text;
	std::vector<FLevel> Levels;
	bool bAfterKey = false;
	bool bReplacedInvalidUtf8 = false;
};
