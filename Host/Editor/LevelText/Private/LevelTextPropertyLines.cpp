#include "LevelTextPropertyLines.h"

#include "LevelTextFormat.h"

#include "Misc/OutputDevice.h"
#include "UObject/Class.h"
#include "Host/PropertyImportProblems.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"

namespace LevelTextRead
{
	using namespace LevelTextScan;
	using ESyntax = LevelTextModel::FPropertyLineSyntax::EKind;

	namespace
	{
		// Arrays grow to the largest index a file names; this bounds what a corrupt index can allocate.
		constexpr int64 MaxArrayBytes = int64(256) * 1024 * 1024;

		// The messages of a property import, which become the reader's warnings or its error.
		class FImportMessages : public FOutputDevice
		{
		public:
			TArray<FString> Messages;

			void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
			{
				(void)Verbosity, (void)Category;
				Messages.Add(V);
			}
		};
	} // namespace

	FPropertyLineParts FPropertyLines::Classify(UClass* Class, int32 LineIndex)
	{
		FPropertyLineParts Parts;
		Parts.Syntax = LevelTextModel::ReadPropertyLine(Lines, LineIndex);
		switch (Parts.Syntax.Kind)
		{
		case ESyntax::BadIndex:
			Parts.Kind = EPropertyLineKind::BadIndex;
			return Parts;
		case ESyntax::Property:
			break;
		case ESyntax::Other:
			Parts.Kind = EPropertyLineKind::NotPropertyLine;
			return Parts;
		}
		Parts.Property = FindProperty(Class, FTextView{Lines.Content(LineIndex), Parts.Syntax.NameLen});
		if (!Parts.Property)
		{
			Parts.Kind = EPropertyLineKind::UnknownProperty;
			return Parts;
		}
		Parts.Kind = EPropertyLineKind::Property;
		if (Parts.Syntax.Index != INDEX_NONE)
		{
			if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Parts.Property))
			{
				if ((int64(Parts.Syntax.Index) + 1) * ArrayProperty->Inner->ElementSize > MaxArrayBytes)
				{
					Parts.Kind = EPropertyLineKind::IndexTooLarge;
				}
			}
			else if (Parts.Syntax.Index >= Parts.Property->ArrayDim)
			{
				Parts.Kind = EPropertyLineKind::IndexOutOfRange;
			}
		}
		return Parts;
	}

	bool FPropertyLines::Import(UObject* Object, int32 LineIndex, FLevelMessages& Messages)
	{
		const FPropertyLineParts Parts = Classify(Object->GetClass(), LineIndex);
		const LevelTextModel::FPropertyLineSyntax& Item = Parts.Syntax;
		FProperty* const Property = Parts.Property;
		const int32 Index = Item.Index;
		const TCHAR* Content = Lines.Content(LineIndex);
		switch (Parts.Kind)
		{
		case EPropertyLineKind::Property:
			break;
		case EPropertyLineKind::BadIndex:
			return Messages.Error(LineIndex, Lines.ColumnOf(LineIndex, Content + Item.ValueOffset), TEXT("expected an index (a number and a closing bracket)"));
		case EPropertyLineKind::NotPropertyLine:
			Messages.Warning(LineIndex, Lines.ContentColumn(LineIndex),
				FString::Printf(TEXT("not a property line; kept as it is: %s"), *Lines.ContentText(LineIndex)));
			return true;
		case EPropertyLineKind::UnknownProperty:
			Messages.Warning(LineIndex, Lines.ContentColumn(LineIndex),
				FString::Printf(TEXT("unknown property '%s' of %s; kept as it is"), *FString(Item.NameLen, Content), *Object->GetClass()->GetName()));
			return true;
		case EPropertyLineKind::IndexTooLarge:
			return Messages.Error(
				LineIndex, Lines.ContentColumn(LineIndex), FString::Printf(TEXT("index %d of '%s' is too large"), Index, *Property->GetName()));
		case EPropertyLineKind::IndexOutOfRange:
			Messages.Warning(LineIndex, Lines.ContentColumn(LineIndex),
				FString::Printf(
					TEXT("index %d of '%s' is out of range (%d elements); kept as it is"), Index, *Property->GetName(), Property->ArrayDim));
			return true;
		}

		// The value as a string of its own: the import reads up to a terminator, which the lines of
		// the text do not have. Where it stops, in the line, for messages.
		const TCHAR* ValueInLine = Content + Item.ValueOffset;
		// (The text, an FString, holds no terminator of its own before its end.)
		const int32 ValueLen = int32(Lines.LineEnd(LineIndex) - ValueInLine);
		ScratchValue.SetNumUninitialized(ValueLen + 1, false);
		FMemory::Memcpy(ScratchValue.GetData(), ValueInLine, SIZE_T(ValueLen));
		ScratchValue[ValueLen] = 0;
		const TCHAR* Value = ScratchValue.GetData();
		auto InLine = [Value, ValueInLine](const TCHAR* At) { return ValueInLine + (At - Value); };

		// An element in range (Classify made sure): of a fixed array, or of a dynamic one, which grows
		// to hold it.
		const FProperty* ImportAs = Property;
		const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
		void* Data = Property->ContainerPtrToValuePtr<void>(Object, Index != INDEX_NONE && !ArrayProperty ? Index : 0);
		if (Index != INDEX_NONE && ArrayProperty)
		{
			FScriptArrayHelper Array(ArrayProperty, Data);
			if (Index >= Array.Num())
			{
				Array.Resize(Index + 1);
			}
			Data = Array.GetRawPtr(Index);
			ImportAs = ArrayProperty->Inner;
		}
		else if (ArrayProperty && *SkipSpaces(Value) == 0)
		{
			// "Name=": the array is emptied (the lines that follow fill it).
			FScriptArrayHelper(ArrayProperty, Data).EmptyValues();
			return true;
		}

		FImportMessages ImportMessages;
		FPropertyImportProblems::Reset();
		const TCHAR* End = ImportAs->ImportText(Value, Data, LevelTextFormat::GetPortFlags() | PPF_CheckReferences, Object, &ImportMessages);
		const bool bUnknownEnumerator = FPropertyImportProblems::GetNumUnknownEnumerators() > 0;
		if (!End && !bUnknownEnumerator)
		{
			const FString Reason = ImportMessages.Messages.Num() > 0 ? ImportMessages.Messages.Last() : FString(TEXT("the value does not parse"));
			return Messages.Error(LineIndex, Lines.ColumnOf(LineIndex, ValueInLine),
				FString::Printf(TEXT("bad value for '%s' of %s: %s"), *Property->GetName(), *Object->GetClass()->GetName(), *Reason));
		}
		if (End && *SkipSpaces(End) != 0)
		{
			return Messages.Error(LineIndex, Lines.ColumnOf(LineIndex, InLine(SkipSpaces(End))),
				FString::Printf(TEXT("unexpected text after the value of '%s': %s"), *Property->GetName(), SkipSpaces(End)));
		}
		for (const FString& Message : ImportMessages.Messages)
		{
			Messages.Warning(LineIndex, Lines.ColumnOf(LineIndex, ValueInLine), Message + (End ? TEXT("") : TEXT("; kept as it is")));
		}
		return true;
	}

	FProperty* FPropertyLines::FindProperty(UClass* Class, const FTextView& Name)
	{
		const uint64 Key = (uint64(UPTRINT(Class)) ^ (uint64(Name.Len) << 48) ^ (uint64(uint8(Name.Text[0])) << 40)
			^ (uint64(uint8(Name.Text[Name.Len - 1])) << 32) ^ (uint64(uint8(Name.Text[Name.Len / 2])) << 24)) * 0x9E3779B97F4A7C15ull;
		FRecentProperty* const Set = &RecentProperties[(Key >> 59) * 2];
		for (int32 Way = 0; Way < 2; ++Way)
		{
			if (Set[Way].Class == Class && Set[Way].Name.SameBytes(Name))
			{
				return Set[Way].Property;
			}
		}
		const FPropertyKey MapKey{Class, Name};
		auto Found = PropertiesByName.find(MapKey);
		if (Found == PropertiesByName.end())
		{
			const FName PropertyName(Name.Len, Name.Text, FNAME_Find);
			Found = PropertiesByName.emplace(MapKey, PropertyName.IsNone() ? nullptr : Class->FindPropertyByName(PropertyName)).first;
		}
		// The newer name first; the one before it stays in the other way.
		Set[1] = Set[0];
		Set[0] = {Class, Name, Found->second};
		return Found->second;
	}
} // namespace LevelTextRead
