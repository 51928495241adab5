// The property lines of a level's text against the class of the object they are read into: which
// property a line sets (the same answer when it is imported and when it is looked at again to be
// kept), and the import of its value.
#pragma once

#include "LevelTextModel.h"

#include <unordered_map>

class FProperty;
class UClass;
class UObject;

namespace LevelTextRead
{
	using LevelTextScan::FLevelLines;
	using LevelTextScan::FLevelMessages;
	using LevelTextScan::FTextView;

	enum class EPropertyLineKind : uint8
	{
		Property,		 // Name=Value or Name(Index)=Value of a property the class has, element in range
		BadIndex,		 // an index without its number or its closing bracket: an error
		NotPropertyLine, // kept as it is
		UnknownProperty, // kept as it is
		IndexTooLarge,	 // of a dynamic array, past what may be allocated: an error
		IndexOutOfRange, // of a fixed array: kept as it is
	};

	struct FPropertyLineParts
	{
		EPropertyLineKind Kind = EPropertyLineKind::NotPropertyLine;
		LevelTextModel::FPropertyLineSyntax Syntax;
		FProperty* Property = nullptr;
	};

	class FPropertyLines
	{
	public:
		explicit FPropertyLines(const FLevelLines& InLines)
			: Lines(InLines)
		{
		}

		// What a line of a body is for an object of Class.
		FPropertyLineParts Classify(UClass* Class, int32 LineIndex);

		// The line into Object. Unknown properties and enumerators, and values that import with
		// warnings, are kept; a value that does not parse is an error.
		bool Import(UObject* Object, int32 LineIndex, FLevelMessages& Messages);

	private:
		FProperty* FindProperty(UClass* Class, const FTextView& Name);

		const FLevelLines& Lines;

		// The properties by class and name as written (names ignore case), looked up once per read;
		// objects of a class mostly set the same few properties, spelled the same, so a small table
		// of names as written, two to a slot so that two names of one slot do not push each other
		// out line after line, answers most lines before the map does (per_actor_ns of
		// BM_LevelTextRead).
		struct FPropertyKey
		{
			const UClass* Class = nullptr;
			FTextView Name;
			bool operator==(const FPropertyKey& Other) const { return Class == Other.Class && Name.Equals(Other.Name); }
		};
		struct FPropertyKeyHash
		{
			size_t operator()(const FPropertyKey& Key) const
			{
				return LevelTextScan::FTextViewHashIgnoreCase()(Key.Name) ^ (std::hash<const void*>()(Key.Class) * 31);
			}
		};
		std::unordered_map<FPropertyKey, FProperty*, FPropertyKeyHash> PropertiesByName;
		struct FRecentProperty
		{
			const UClass* Class = nullptr;
			FTextView Name;
			FProperty* Property = nullptr;
		};
		FRecentProperty RecentProperties[64]; // 32 slots of two

		// The value of the line being imported, terminated.
		TArray<TCHAR> ScratchValue;
	};
} // namespace LevelTextRead
