#include "Model.h"

#include <algorithm>
#include <cctype>

namespace HeaderTool
{
	namespace
	{
		template <size_t N>
		std::vector<std::string> CollectNames(uint64_t Value, const HostObjectFlagNames::FNamedFlag (&Table)[N])
		{
			std::vector<std::string> Names;
			uint64_t Known = 0;
			for (const HostObjectFlagNames::FNamedFlag& Entry : Table)
			{
				Known |= Entry.Value;
				if ((Value & Entry.Value) != 0)
				{
					Names.push_back(Entry.Name);
				}
			}
			if ((Value & ~Known) != 0)
			{
				Names.push_back("Unknown");
			}
			return Names;
		}

		// Handles A to Z only and ignores the locale, so key comparison gives the same result on
		// every machine and UTF-8 bytes stay unchanged.
		char ToLowerAscii(char C)
		{
			return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
		}

		// Tells names, numbers and quoted literals from punctuation by the first byte alone. Bytes
		// from 0x80 up count as word characters so that UTF-8 names are covered.
		bool IsWordToken(const std::string& Token)
		{
			if (Token.empty())
			{
				return false;
			}
			const unsigned char First = static_cast<unsigned char>(Token[0]);
			return std::isalnum(First) || First == '_' || First >= 0x80 || Token[0] == '"' || Token[0] == '\'';
		}
	} // namespace

	std::vector<std::string> Flags::PropertyFlagNames(uint64_t Value)
	{
		return CollectNames(Value, HostObjectFlagNames::PropertyFlags);
	}

	std::vector<std::string> Flags::FunctionFlagNames(uint32_t Value)
	{
		return CollectNames(Value, HostObjectFlagNames::FunctionFlags);
	}

	std::vector<std::string> Flags::ClassFlagNames(uint32_t Value)
	{
		return CollectNames(Value, HostObjectFlagNames::ClassFlags);
	}

	std::vector<std::string> Flags::StructFlagNames(uint32_t Value)
	{
		return CollectNames(Value, HostObjectFlagNames::StructFlags);
	}

	const char* LexToString(EAccess Access)
	{
		switch (Access)
		{
		case EAccess::Public:
			return "public";
		case EAccess::Protected:
			return "protected";
		case EAccess::Private:
			return "private";
		}
		// Reached only by a value that matches no enumerator.
		return "public";
	}

	const char* LexToString(EFunctionKind Kind)
	{
		switch (Kind)
		{
		case EFunctionKind::Native:
			return "Native";
		// The two event kinds return the specifier spelling, which differs from the enumerator
		// names.
		case EFunctionKind::NativeEvent:
			return "BlueprintNativeEvent";
		case EFunctionKind::ImplementableEvent:
			return "BlueprintImplementableEvent";
		}
		return "Native";
	}

	bool EqualsIgnoreCase(std::string_view A, std::string_view B)
	{
		// Equal length is checked first, which also keeps the index valid for both views in the
		// loop.
		if (A.size() != B.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < A.size(); ++Index)
		{
			if (ToLowerAscii(A[Index]) != ToLowerAscii(B[Index]))
			{
				return false;
			}
		}
		return true;
	}

	// A strict ordering, as std::sort requires: equal texts are not less than each other, in
	// either direction.
	bool LessIgnoreCase(std::string_view A, std::string_view B)
	{
		const size_t Common = std::min(A.size(), B.size());
		for (size_t Index = 0; Index < Common; ++Index)
		{
			const char LowerA = ToLowerAscii(A[Index]);
			const char LowerB = ToLowerAscii(B[Index]);
			if (LowerA != LowerB)
			{
				// Compared as unsigned, so non-ASCII bytes sort after ASCII whether or not char is
				// signed.
				return static_cast<unsigned char>(LowerA) < static_cast<unsigned char>(LowerB);
			}
		}
		// With an equal common part the shorter text comes first, so "Cat" sorts before
		// "Category".
		return A.size() < B.size();
	}

	const std::string* FMetaData::Find(std::string_view Key) const
	{
		for (const FPair& Pair : Pairs)
		{
			if (EqualsIgnoreCase(Pair.first, Key))
			{
				// Points into Pairs, so the result may dangle after a Set that appends or after a
				// Remove. Null means the key is absent, which differs from a key with an empty
				// value.
				return &Pair.second;
			}
		}
		return nullptr;
	}

	// Replacing keeps the position and the first spelling of the key: setting "Category" and then
	// "category" leaves one entry named "Category" with the second value. Keys added through here
	// therefore stay unique regardless of case.
	void FMetaData::Set(std::string_view Key, std::string Value)
	{
		for (FPair& Pair : Pairs)
		{
			if (EqualsIgnoreCase(Pair.first, Key))
			{
				Pair.second = std::move(Value);
				return;
			}
		}
		Pairs.emplace_back(std::string(Key), std::move(Value));
	}

	void FMetaData::Remove(std::string_view Key)
	{
		// The remaining pairs keep their order, and an absent key changes nothing.
		Pairs.erase(std::remove_if(Pairs.begin(), Pairs.end(),
						[Key](const FPair& Pair) { return EqualsIgnoreCase(Pair.first, Key); }),
			Pairs.end());
	}

	std::vector<FMetaData::FPair> FMetaData::GetSortedPairs() const
	{
		// Sorts a copy, so the stored pairs keep the order in which they were added.
		std::vector<FPair> Sorted = Pairs;
		std::sort(Sorted.begin(), Sorted.end(), [](const FPair& A, const FPair& B) {
			if (LessIgnoreCase(A.first, B.first))
			{
				return true;
			}
			if (LessIgnoreCase(B.first, A.first))
			{
				return false;
			}
			// Breaks ties between keys that differ only in case. std::sort is not stable, so
			// without this their order would not be fixed.
			return A.first < B.first;
		});
		return Sorted;
	}

	bool FSpecifierList::HasMetaKey(std::string_view Key) const
	{
		for (const FMetaEntry& Entry : Meta)
		{
			if (EqualsIgnoreCase(Entry.Key, Key))
			{
				return true;
			}
		}
		return false;
	}

	std::string FEnumModel::GetQualifiedName(const FEnumeratorModel& Enumerator) const
	{
		// Enumerators of a regular enum live in the enclosing scope and need no prefix; the other
		// forms give "EColor::Red".
		if (CppForm == ECppForm::Regular)
		{
			return Enumerator.Name;
		}
		return Name + "::" + Enumerator.Name;
	}

	uint32_t FClassModel::GetCompiledInFlags() const
	{
		// Native and MatchedSerializers are added for every class, whatever OwnFlags holds.
		uint32_t Result = OwnFlags | Flags::CLASS_Native | Flags::CLASS_MatchedSerializers;
		if (!ApiMacro.empty())
		{
			Result |= Flags::CLASS_RequiredAPI;
		}
		// The mask comes last, so it also filters the bits added above; a flag outside
		// CLASS_SaveInCompiledInClasses never reaches the result.
		return Result & Flags::CLASS_SaveInCompiledInClasses;
	}

	bool FClassModel::DeclaresFunction(std::string_view FunctionName) const
	{
		// An exact, case-sensitive match, as C++ names require, unlike the metadata keys.
		return std::find(DeclaredFunctionNames.begin(), DeclaredFunctionNames.end(), FunctionName)
			!= DeclaredFunctionNames.end();
	}

	std::string TypeText::Join(const std::vector<std::string>& Tokens)
	{
		std::string Result;
		for (size_t Index = 0; Index < Tokens.size(); ++Index)
		{
			const std::string& Token = Tokens[Index];
			if (Index > 0)
			{
				const std::string& Prev = Tokens[Index - 1];
				// A space goes between two words, after a comma, and between "*" or "&" and a
				// following word. So const, UObject, * joins to "const UObject*", and TMap, <,
				// FName, a comma, int32, > joins to "TMap<FName, int32>".
				const bool bSpace = (IsWordToken(Prev) && IsWordToken(Token)) || Prev == ","
					|| ((Prev == "*" || Prev == "&") && IsWordToken(Token));
				if (bSpace)
				{
					Result += ' ';
				}
			}
			Result += Token;
		}
		return Result;
	}

	// Judges by spelling alone: U or A followed by an upper-case ASCII letter. "UObject" and
	// "AActor" pass, while "FName", "Uint" and a lone "U" do not.
	bool TypeText::IsObjectClassName(std::string_view Name)
	{
		return Name.size() >= 2 && (Name[0] == 'U' || Name[0] == 'A') && Name[1] >= 'A' && Name[1] <= 'Z';
	}

	std::string TypeText::FindReferencedClass(const std::vector<std::string>& InTokens)
	{
		std::vector<std::string> Tokens;
		for (const std::string& Token : InTokens)
		{
			if (Token != "const" && Token != "volatile" && Token != "class" && Token != "struct" && Token != "&")
			{
				Tokens.push_back(Token);
			}
		}
		if (Tokens.size() == 2 && Tokens[1] == "*" && IsObjectClassName(Tokens[0]))
		{
			return Tokens[0] == "UClass" ? "UObject" : Tokens[0];
		}
		if (Tokens.size() >= 4 && Tokens[1] == "<" && Tokens.back() == ">")
		{
			const std::vector<std::string> Inner(Tokens.begin() + 2, Tokens.end() - 1);
			const std::string& Template = Tokens[0];
			if (Template == "TArray" || Template == "TSet")
			{
				return FindReferencedClass(Inner);
			}
			if (Template == "TMap")
			{
				// One class per property: the value's when it refers to objects, else the key's.
				int Depth = 0;
				for (size_t Index = 0; Index < Inner.size(); ++Index)
				{
					Depth += Inner[Index] == "<" ? 1 : Inner[Index] == ">" ? -1 : 0;
					if (Depth == 0 && Inner[Index] == ",")
					{
						const std::string ValueClass = FindReferencedClass({Inner.begin() + long(Index) + 1, Inner.end()});
						return !ValueClass.empty() ? ValueClass : FindReferencedClass({Inner.begin(), Inner.begin() + long(Index)});
					}
				}
			}
			if ((Template == "TSubclassOf" || Template == "TObjectPtr" || Template == "TWeakObjectPtr"
					|| Template == "TSoftObjectPtr" || Template == "TSoftClassPtr" || Template == "TLazyObjectPtr")
				&& Inner.size() == 1 && IsObjectClassName(Inner[0]))
			{
				return Inner[0];
			}
		}
		return std::string();
	}
} // namespace HeaderTool
