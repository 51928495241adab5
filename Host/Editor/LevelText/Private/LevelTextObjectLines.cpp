#include "LevelTextObjectLines.h"

#include "LevelKeptText.h"
#include "LevelStructText.h"
#include "LevelTextExport.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <unordered_map>
#include <unordered_set>

namespace LevelTextFormat
{
	namespace
	{
		bool IsArrayLike(const FProperty* Property)
		{
			return Property->ArrayDim > 1 || CastField<FArrayProperty>(Property) != nullptr;
		}

		// What editor changes set of one element (INDEX_NONE: a property that is not an array, or an
		// array's "Name=" line): the whole element, or members inside it.
		struct FElementEdits
		{
			bool bWhole = false;
			TArray<const FProperty*> Leaves;

			bool Any() const { return bWhole || Leaves.Num() > 0; }
		};

		FElementEdits GetElementEdits(const FKeptObject& Kept, const FProperty* Property, int32 Index)
		{
			FElementEdits Edits;
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
			const FProperty* Element = ArrayProperty ? ArrayProperty->Inner : Property;
			for (const FKeptEdit& Edit : Kept.Edits)
			{
				if (Edit.Property != Property->GetFName())
				{
					continue;
				}
				if (Edit.Index == INDEX_NONE && Edit.Leaf == Property)
				{
					Edits.bWhole = true; // the whole property was set
				}
				else if (Edit.Index == INDEX_NONE ? !IsArrayLike(Property) : Edit.Index == Index)
				{
					if (Edit.Leaf == Element)
					{
						Edits.bWhole = true;
					}
					else
					{
						Edits.Leaves.AddUnique(Edit.Leaf);
					}
				}
				// An element of an array set without its index told: its value decides.
			}
			return Edits;
		}

		bool HasEdits(const FKeptObject& Kept, const FProperty* Property)
		{
			for (const FKeptEdit& Edit : Kept.Edits)
			{
				if (Edit.Property == Property->GetFName()
					&& (Edit.Index != INDEX_NONE || Edit.Leaf == Property || !IsArrayLike(Property)))
				{
					return true;
				}
			}
			return false;
		}

		bool IsPropertyUnchanged(const UObject* Object, const FProperty* Property, const FKeptObject& Kept)
		{
			if (HasEdits(Kept, Property))
			{
				return false;
			}
			for (const FKeptValue& Value : Kept.Values)
			{
				if (Value.Property == Property->GetFName())
				{
					FString Now;
					ExportWholeValue(Object, Property, Now);
					return Kept.Text.Equals(Value.ValueAtLoad, Now);
				}
			}
			// No whole value kept: each kept line's element decides.
			for (const FKeptLine& Line : Kept.Lines)
			{
				if (Line.Property == Property->GetFName())
				{
					FString Now;
					const bool bHasValue = ExportValue(Object, Property, Line.Index, Now);
					if (bHasValue != Line.bHadValueAtLoad || (bHasValue && !Kept.Text.Equals(Line.ValueAtLoad, Now)))
					{
						return false;
					}
				}
			}
			return true;
		}

		// Whether the element a kept line sets holds the value it was read with, and no edit set it.
		bool IsElementAsLoaded(const UObject* Object, const FProperty* Property, const FKeptLine& Line, const FKeptObject& Kept,
			FString& OutNow, FElementEdits& OutEdits)
		{
			OutEdits = GetElementEdits(Kept, Property, Line.Index);
			const bool bHasValue = ExportValue(Object, Property, Line.Index, OutNow);
			return bHasValue && Line.bHadValueAtLoad && !OutEdits.Any() && Kept.Text.Equals(Line.ValueAtLoad, OutNow);
		}

		// The structure an element of Property is (Index as in a line), or null.
		const UScriptStruct* GetElementStruct(const FProperty* Property, int32 Index)
		{
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
			if (ArrayProperty && Index == INDEX_NONE)
			{
				return nullptr;
			}
			const FStructProperty* StructProperty = CastField<FStructProperty>(ArrayProperty ? ArrayProperty->Inner : Property);
			return StructProperty ? StructProperty->Struct : nullptr;
		}

		// The value of "Name(Index)=Value" (a line as read, or as the writer writes it).
		FString LineValue(const FString& Line)
		{
			int32 Equals = INDEX_NONE;
			return Line.FindChar(TEXT('='), Equals) ? Line.Mid(Equals + 1) : FString();
		}

		// The kept lines of one element, in file order (a file may set an element more than once: a
		// structure a member at a time).
		struct FElementLines
		{
			int32 Index = INDEX_NONE;
			TArray<const FKeptLine*> Lines;
		};

		// The lines of one element of a changed property: as read while the element is what it was,
		// merged member by member when it is a structure whose kept line holds what the writer would
		// not write (unknown members, references that did not resolve), else the writer's.
		void WriteElementLines(const UObject* Object, const FProperty* Property, const FPropertyLine& Ours, const FElementLines* Kept,
			const FKeptObject& KeptObject, TArray<FObjectLine>& OutLines)
		{
			const FKeptLine* Line = Kept ? Kept->Lines.Last() : nullptr;
			if (!Line)
			{
				OutLines.Add({Ours.Text, false});
				return;
			}
			FString Now;
			FElementEdits Edits;
			if (IsElementAsLoaded(Object, Property, *Line, KeptObject, Now, Edits))
			{
				for (const FKeptLine* Each : Kept->Lines)
				{
					OutLines.Add({KeptObject.Text.ToString(Each->Raw), true});
				}
				return;
			}
			const UScriptStruct* Struct = GetElementStruct(Property, Ours.Index);
			if (Struct && Edits.bWhole)
			{
				// A structure set whole sets the members it names, as its import does: every known
				// member is written from its value, the unknown ones stay.
				for (TFieldIterator<FProperty> It(Struct); It; ++It)
				{
					Edits.Leaves.Add(*It);
				}
			}
			// The members of every line of the element, in file order (a later one wins on import).
			FString Members;
			bool bAllMembers = true;
			for (const FKeptLine* Each : Kept->Lines)
			{
				const FString Value = LineValue(KeptObject.Text.ToString(Each->Raw)).TrimStartAndEnd();
				bAllMembers = bAllMembers && Value.Len() >= 2 && Value[0] == TEXT('(') && Value[Value.Len() - 1] == TEXT(')');
				const FString Inner = bAllMembers ? Value.Mid(1, Value.Len() - 2).TrimStartAndEnd() : FString();
				if (!Inner.IsEmpty())
				{
					Members += (Members.IsEmpty() ? TEXT("") : TEXT(",")) + Inner;
				}
			}
			const FString Raw = bAllMembers ? TEXT("(") + Members + TEXT(")") : LineValue(KeptObject.Text.ToString(Line->Raw));
			FString Merged;
			if (Struct && Line->bHadValueAtLoad
				&& LevelStructText::Merge(Struct, Raw, KeptObject.Text.ToString(Line->ValueAtLoad), Now, LineValue(Ours.Text), Edits.Leaves, Merged))
			{
				int32 Equals = INDEX_NONE;
				Ours.Text.FindChar(TEXT('='), Equals);
				OutLines.Add({Ours.Text.Left(Equals + 1) + Merged, false});
				return;
			}
			OutLines.Add({Ours.Text, false});
		}

		// A changed property's lines: the writer's, each element's kept lines standing in for it while
		// the element is what it was, and the kept lines of elements the writer leaves out (a default
		// value, an unresolved reference) that are still what they were; "Name=" first, then by index.
		void WriteChangedProperty(const UObject* Object, const FProperty* Property, const FKeptObject& Kept,
			const TArray<FPropertyLine>& Lines, TArray<FObjectLine>& OutLines)
		{
			const FName Name = Property->GetFName();
			TArray<FElementLines> Elements;
			for (const FKeptLine& Line : Kept.Lines)
			{
				if (Line.Property != Name)
				{
					continue;
				}
				FElementLines* Element = Elements.FindByPredicate([&Line](const FElementLines& Other) { return Other.Index == Line.Index; });
				if (!Element)
				{
					Element = &Elements.AddDefaulted_GetRef();
					Element->Index = Line.Index;
				}
				Element->Lines.Add(&Line);
			}
			auto FindElement = [&Elements](int32 Index) -> const FElementLines* {
				return Elements.FindByPredicate([Index](const FElementLines& Element) { return Element.Index == Index; });
			};

			struct FEntry
			{
				int32 Index;
				TArray<FObjectLine> Lines;
			};
			TArray<FEntry> Entries;
			TArray<int32> Covered;
			for (const FPropertyLine& Ours : Lines)
			{
				if (Ours.Property == Property)
				{
					FEntry& Entry = Entries.AddDefaulted_GetRef();
					Entry.Index = Ours.Index;
					WriteElementLines(Object, Property, Ours, FindElement(Ours.Index), Kept, Entry.Lines);
					Covered.Add(Ours.Index);
				}
			}
			for (const FElementLines& Element : Elements)
			{
				FString Now;
				FElementEdits Edits;
				if (!Covered.Contains(Element.Index) && IsElementAsLoaded(Object, Property, *Element.Lines.Last(), Kept, Now, Edits))
				{
					FEntry& Entry = Entries.AddDefaulted_GetRef();
					Entry.Index = Element.Index;
					for (const FKeptLine* Line : Element.Lines)
					{
						Entry.Lines.Add({Kept.Text.ToString(Line->Raw), true});
					}
				}
			}
			Entries.StableSort([](const FEntry& A, const FEntry& B) { return A.Index < B.Index; });
			for (FEntry& Entry : Entries)
			{
				OutLines.Append(MoveTemp(Entry.Lines));
			}
		}
	} // namespace
	void WriteObjectLines(const UObject* Object, const FKeptObject* Kept, FFormatCache& Cache, TArray<FObjectLine>& OutLines)
	{
		TArray<FPropertyLine> Lines;
		ExportPropertyLines(Object, Cache, Lines);
		if (!Kept || Kept->Lines.Num() == 0)
		{
			for (FPropertyLine& Line : Lines)
			{
				OutLines.Add({MoveTemp(Line.Text), false});
			}
			return;
		}

		// A property whose whole value is what it was right after loading, and that no editor change
		// set, is written as read; another is written from its value where its first kept line was,
		// keeping the kept lines of its elements that are still what they were.
		const UClass* Class = Object->GetClass();
		std::unordered_map<const FProperty*, bool> Unchanged;
		for (const FKeptLine& Line : Kept->Lines)
		{
			const FProperty* Property = Line.Property.IsNone() ? nullptr : Class->FindPropertyByName(Line.Property);
			if (Property && Unchanged.find(Property) == Unchanged.end())
			{
				Unchanged.emplace(Property, IsPropertyUnchanged(Object, Property, *Kept));
			}
		}

		std::unordered_set<const FProperty*> Written;
		for (const FKeptLine& Line : Kept->Lines)
		{
			const FProperty* Property = Line.Property.IsNone() ? nullptr : Class->FindPropertyByName(Line.Property);
			if (!Property)
			{
				OutLines.Add({Kept->Text.ToString(Line.Raw), true});
				continue;
			}
			if (Unchanged[Property])
			{
				OutLines.Add({Kept->Text.ToString(Line.Raw), true});
				Written.insert(Property);
				continue;
			}
			if (Written.insert(Property).second)
			{
				WriteChangedProperty(Object, Property, *Kept, Lines, OutLines);
			}
		}
		for (FPropertyLine& Line : Lines)
		{
			if (Written.find(Line.Property) == Written.end())
			{
				OutLines.Add({MoveTemp(Line.Text), false});
			}
		}
	}
} // namespace LevelTextFormat
