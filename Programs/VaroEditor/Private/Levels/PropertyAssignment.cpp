/*
 * Turns a PATH=VALUE text into one edit of an actor. ParseAssignment checks the syntax alone and
 * knows nothing of the actor; ApplyAssignment then matches the path against the reflected
 * properties, lets the Details panel make the change and reads the result back. The path is
 * resolved twice, before and after the change, because setting a value can move or create the
 * memory it lives in. Failures come back as text in OutError, which names the choices where it
 * can.
 */
#include "Levels/PropertyAssignment.h"

#include "Levels/DetailsPanel.h"

#include "TextConversion.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cctype>
#include <cstdlib>

namespace
{
	bool IsIdentifierChar(char Char)
	{
		// The cast matters: std::isalnum is undefined for a negative char, which a byte of
		// non-ASCII UTF-8 can be.
		return std::isalnum(static_cast<unsigned char>(Char)) || Char == '_';
	}

	// "Name" or "Name(Index)".
	bool ParseElement(const std::string& Text, FPropertyPathElement& Out)
	{
		size_t End = 0;
		while (End < Text.size() && IsIdentifierChar(Text[End]))
		{
			++End;
		}
		// Refuses an empty name, as in "A..B", a trailing dot or "(0)" alone.
		if (End == 0)
		{
			return false;
		}
		Out.Name = ToFString(Text.substr(0, End));
		if (End == Text.size())
		{
			return true;
		}
		// Refuses empty parentheses as well: in "Name()" End is 4 and the size 6, so 4 + 2 >= 6;
		// "Name(0)" has size 7 and passes.
		if (Text[End] != '(' || Text.back() != ')' || End + 2 >= Text.size())
		{
			return false;
		}
		const std::string Digits = Text.substr(End + 1, Text.size() - End - 2);
		// A minus sign is refused along with letters, so a written index can never be mistaken for
		// INDEX_NONE.
		for (const char Char : Digits)
		{
			if (!std::isdigit(static_cast<unsigned char>(Char)))
			{
				return false;
			}
		}
		// Nine digits reach at most 999999999, which fits an int32; ten could overflow in atoi.
		if (Digits.size() > 9)
		{
			return false;
		}
		Out.Index = std::atoi(Digits.c_str());
		return true;
	}

	bool IsEditableOnInstance(const FProperty* Property)
	{
		return Property->HasAnyPropertyFlags(CPF_Edit)
			&& !Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance | CPF_EditConst);
	}

	TArray<FString> EditablePropertyNames(const UStruct* Struct)
	{
		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			if (IsEditableOnInstance(*It))
			{
				// The iterator also visits the parent structs' properties, so a name found at two
				// levels is listed once.
				Names.AddUnique(It->GetName());
			}
		}
		return Names;
	}

	TArray<FString> MemberNames(const UStruct* Struct)
	{
		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Names.Add(It->GetName());
		}
		return Names;
	}

	FProperty* FindPropertyNamed(const UStruct* Struct, const FString& Name)
	{
		// Looked up without adding to the name table: a typo is not a name.
		const FName Found(TCHAR_TO_UTF8(*Name), FNAME_Find);
		return Found.IsNone() ? nullptr : Struct->FindPropertyByName(Found);
	}

	UActorComponent* FindComponentNamed(const AActor* Actor, const FString& Name)
	{
		for (UActorComponent* Component : Actor->GetComponents())
		{
			if (Component && Component->GetName().Equals(Name, ESearchCase::IgnoreCase))
			{
				return Component;
			}
		}
		return nullptr;
	}

	std::string ComponentNamesOf(const AActor* Actor)
	{
		TArray<FString> Names;
		for (const UActorComponent* Component : Actor->GetComponents())
		{
			if (Component)
			{
				Names.Add(Component->GetName());
			}
		}
		return JoinNames(Names);
	}

	// Where a path leads: the object edited, its property that holds the value, the property and
	// memory of the value itself.
	struct FResolvedValue
	{
		UObject* Object = nullptr;
		FProperty* MemberProperty = nullptr;
		FProperty* Property = nullptr;
		void* Value = nullptr;
		// The element of MemberProperty the path goes through (INDEX_NONE: the whole value).
		int32 MemberIndex = INDEX_NONE;
		// The path from Object, as the Details panel names the row ("RelativeLocation" for
		// "DefaultSceneRoot.RelativeLocation").
		FString RowPath;
		// The path ends one past an array's end: the assignment appends an element.
		bool bAppends = false;
	};

	// The element Index of the value of Property at Value (an array element, or one of a fixed-size
	// array's); Property and Value move to the element. An index one past an array's end is the
	// element an assignment appends: bOutAppends is set and Value left null (the panel adds it).
	bool StepIntoElement(FProperty*& Property, void*& Value, void* Container, int32 Index, const std::string& Where,
		bool& bOutAppends, std::string& OutError)
	{
		// A fixed-size array cannot grow, so there is no appending here: with ArrayDim 4 the
		// indexes 0 to 3 are taken and 4 is an error.
		if (Property->ArrayDim > 1)
		{
			if (Index == INDEX_NONE)
			{
				OutError = Where + " has " + std::to_string(Property->ArrayDim) + " elements: name one, as " + Where + "(0)";
				return false;
			}
			if (Index >= Property->ArrayDim)
			{
				OutError = "index " + std::to_string(Index) + " of " + Where + " is out of range (it has "
					+ std::to_string(Property->ArrayDim) + " elements)";
				return false;
			}
			Value = Property->ContainerPtrToValuePtr<void>(Container, Index);
			return true;
		}
		Value = Property->ContainerPtrToValuePtr<void>(Container);
		if (Index == INDEX_NONE)
		{
			return true;
		}
		FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
		if (!ArrayProperty)
		{
			OutError = Where + " is not an array; write it without an index";
			return false;
		}
		FScriptArrayHelper Array(ArrayProperty, Value);
		// For an array of 3 elements, 0 to 2 name existing ones, 3 appends and 4 is refused.
		if (Index > Array.Num())
		{
			OutError = "index " + std::to_string(Index) + " of " + Where + " is out of range (it has "
				+ std::to_string(Array.Num()) + " elements; index " + std::to_string(Array.Num()) + " appends one)";
			return false;
		}
		// Moved to the element's type even when appending, so a later error message describes what
		// one element accepts rather than the whole array.
		Property = ArrayProperty->Inner;
		if (Index == Array.Num())
		{
			bOutAppends = true;
			Value = nullptr;
			return true;
		}
		Value = Array.GetRawPtr(Index);
		return true;
	}

	// Walks the path to the value without changing anything. The path must have at least one
	// element, which a successful ParseAssignment ensures. Out is filled only on success.
	bool ResolvePath(AActor* Actor, const FPropertyAssignment& Assignment, FResolvedValue& Out, std::string& OutError)
	{
		const TArray<FPropertyPathElement>& Path = Assignment.Path;
		int32 Next = 0;
		UObject* Object = Actor;
		// The actor's own properties come first; a component is looked for only when no property
		// has the name and no index was written. A property therefore hides a component of the
		// same name.
		FProperty* Member = FindPropertyNamed(Actor->GetClass(), Path[0].Name);
		if (!Member && Path[0].Index == INDEX_NONE)
		{
			if (UActorComponent* Component = FindComponentNamed(Actor, Path[0].Name))
			{
				Object = Component;
				if (Path.Num() == 1)
				{
					OutError = ToStdString(Component->GetName()) + " is a component; name one of its properties ("
						+ ToStdString(Component->GetName()) + ".Property): " + JoinNames(EditablePropertyNames(Component->GetClass()));
					return false;
				}
				// Next is the path element that names the property: 0 on the actor, 1 behind a
				// component name. Member may be null here; the check below reports it with the
				// component as owner.
				Next = 1;
				Member = FindPropertyNamed(Component->GetClass(), Path[1].Name);
			}
		}
		const FString& MemberName = Path[Next].Name;
		if (!Member || !IsEditableOnInstance(Member))
		{
			const std::string Owner =
				Object == Actor ? ToStdString(Actor->GetName()) + " (" + ToStdString(Actor->GetClass()->GetName()) + ")"
								: "the component " + ToStdString(Object->GetName());
			OutError = std::string(Member ? "'" + ToStdString(MemberName) + "' cannot be edited on " + Owner
										  : "no property '" + ToStdString(MemberName) + "' on " + Owner)
				+ "; editable properties: " + JoinNames(EditablePropertyNames(Object->GetClass()));
			if (Object == Actor && Actor->GetComponents().Num())
			{
				OutError += "; components: " + ComponentNamesOf(Actor);
			}
			return false;
		}
		// The flags tested above are fixed for the property, while this answer can depend on the
		// object's present state, so it has to be asked of the object itself.
		if (!Object->CanEditChange(Member))
		{
			OutError = "'" + ToStdString(Member->GetName()) + "' cannot be edited now (its edit condition "
				+ ToStdString(Member->GetMetaData(TEXT("EditCondition"))) + " does not hold)";
			return false;
		}

		FProperty* Property = Member;
		void* Container = Object;
		void* Value = nullptr;
		std::string Where = ToStdString(Member->GetName());
		bool bAppends = false;
		// Each turn finds the memory of one path element, and the struct found there becomes the
		// container of the next. For Square.SquareX, the first turn gives the address of Square
		// inside the object, and the second finds SquareX within that struct. The loop has no
		// condition of its own: it ends at the last element or on an error.
		for (int32 Index = Next;; ++Index)
		{
			if (!StepIntoElement(Property, Value, Container, Path[Index].Index, Where, bAppends, OutError))
			{
				return false;
			}
			if (Index + 1 == Path.Num())
			{
				break;
			}
			// The appended element does not exist yet and Value is null, so there is no memory to
			// look for a member in.
			if (bAppends)
			{
				OutError = "an element appended to " + Where + " is set whole: " + Where + "(" + std::to_string(Path[Index].Index)
					+ ")=(...)";
				return false;
			}
			const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
			if (!StructProperty || !StructProperty->Struct)
			{
				OutError = Where + " is not a structure: it has no member '" + ToStdString(Path[Index + 1].Name) + "'";
				return false;
			}
			FProperty* Inner = FindPropertyNamed(StructProperty->Struct, Path[Index + 1].Name);
			if (!Inner)
			{
				OutError = "no member '" + ToStdString(Path[Index + 1].Name) + "' in " + Where + " ("
					+ ToStdString(StructProperty->Struct->GetName()) + "); its members: " + JoinNames(MemberNames(StructProperty->Struct));
				return false;
			}
			Container = Value;
			Property = Inner;
			Where += "." + ToStdString(Inner->GetName());
		}
		FString RowPath;
		// Starts at Next to drop the component name and puts the indexes back in, giving the form
		// SetRow and FindRowHandle are called with.
		for (int32 Index = Next; Index < Path.Num(); ++Index)
		{
			RowPath += (Index > Next ? FString(TEXT(".")) : FString()) + Path[Index].Name;
			if (Path[Index].Index != INDEX_NONE)
			{
				RowPath += FString::Printf(TEXT("(%d)"), Path[Index].Index);
			}
		}
		// The values must stay in the order the fields of FResolvedValue are declared.
		Out = {Object, Member, Property, Value, Path[Next].Index, RowPath, bAppends};
		return true;
	}

	std::string EnumeratorNames(const UEnum* Enum)
	{
		TArray<FString> Names;
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			const FString Name = Enum->GetNameStringByIndex(Index);
			// The MAX entry is left out only in last place: E_A, E_B, E_MAX lists the first two,
			// but an entry with such a name further up is still shown.
			const bool bIsMax = Index == Enum->NumEnums() - 1 && (Name == TEXT("MAX") || Name.EndsWith(TEXT("_MAX")));
			if (!bIsMax && !Enum->HasMetaData(TEXT("Hidden"), Index))
			{
				Names.Add(Name);
			}
		}
		return JoinNames(Names);
	}
} // namespace

bool ParseAssignment(const std::string& Text, FPropertyAssignment& Out, std::string& OutError)
{
	// The first '=' splits, as a value may hold more of them: "RelativeLocation=(X=1,Y=2)" has the
	// value "(X=1,Y=2)".
	const size_t Equals = Text.find('=');
	if (Equals == std::string::npos)
	{
		OutError = "expected PATH=VALUE, got '" + Text + "'";
		return false;
	}
	Out.PathText = Text.substr(0, Equals);
	Out.Value = ToFString(Text.substr(Equals + 1));
	// Emptied so that an Out used before does not keep its old elements in front of the new ones.
	Out.Path.Reset();
	size_t Start = 0;
	for (;;)
	{
		const size_t Dot = Out.PathText.find('.', Start);
		FPropertyPathElement Element;
		// For "A.B" the first turn takes one character up to the dot at 1, and the second starts
		// at 2 and takes the rest.
		if (!ParseElement(Out.PathText.substr(Start, Dot == std::string::npos ? std::string::npos : Dot - Start), Element))
		{
			OutError = "malformed property path '" + Out.PathText + "' (expected names joined by '.', each maybe with an index: Name(0))";
			return false;
		}
		Out.Path.Add(Element);
		if (Dot == std::string::npos)
		{
			return true;
		}
		Start = Dot + 1;
	}
}

std::string DescribeAcceptedText(const FProperty* Property)
{
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		if (EnumProperty->GetEnum())
		{
			return "one of " + EnumeratorNames(EnumProperty->GetEnum());
		}
	}
	// Has to come before the numeric test, since a byte property is a numeric one too; a byte
	// without an enum falls through and is described as an integer.
	if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property))
	{
		if (ByteProperty->Enum)
		{
			return "one of " + EnumeratorNames(ByteProperty->Enum);
		}
	}
	if (CastField<FBoolProperty>(Property))
	{
		return "True or False";
	}
	if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
	{
		return std::string(Numeric->IsInteger() ? "an integer" : "a number") + " (" + ToStdString(Property->GetCPPType()) + ")";
	}
	if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
	{
		const UScriptStruct* Struct = StructProperty->Struct;
		return Struct ? "(Member=Value,...) with members of " + ToStdString(Struct->GetName()) + ": " + JoinNames(MemberNames(Struct))
					  : std::string("a structure");
	}
	if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		// Calls itself for the element type, so an array of int32 reads "(Element,...), each
		// element an integer (int32)".
		return "(Element,...), each element " + DescribeAcceptedText(ArrayProperty->Inner);
	}
	// Has to come before the object test: a class property is also an object property and would be
	// described as one.
	if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
	{
		return "the path of a class derived from " + ToStdString(GetNameSafe(ClassProperty->MetaClass)) + ", or None";
	}
	if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
	{
		return "the path or level name of a " + ToStdString(GetNameSafe(ObjectProperty->PropertyClass)) + ", or None";
	}
	if (CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property))
	{
		return "a text, in quotes when it holds spaces, commas or parentheses";
	}
	return "a value of type " + ToStdString(Property->GetCPPType());
}

bool ApplyAssignment(AActor* Actor, const FPropertyAssignment& Assignment, std::string& OutNewValue, std::string& OutError)
{
	FResolvedValue Target;
	if (!ResolvePath(Actor, Assignment, Target, OutError))
	{
		return false;
	}

	// The value goes in through the Details panel's row, as the designer would type it: the
	// objects are told before and after, and the panel's change callbacks run.
	{
		// The block ends the panel's life before the path is resolved again below.
		FDetailsPanel Panel(TArray<UObject*>{Target.Object});
		FString Reason;
		if (!Panel.SetRow(Target.RowPath, Assignment.Value, Reason))
		{
			// Tells a path the panel has no row for from a value it refused. An appended element
			// has no row before it is added, so a missing one proves nothing there and the general
			// message is used.
			if (!Target.bAppends && !Panel.GetView().FindRowHandle(Target.RowPath))
			{
				OutError = "'" + Assignment.PathText + "' is not shown in the Details panel (" + ToStdString(Reason) + ")";
				return false;
			}
			OutError = "cannot set " + Assignment.PathText + " to '" + ToStdString(Assignment.Value) + "'";
			if (!Reason.IsEmpty())
			{
				OutError += " (" + ToStdString(Reason) + ")";
			}
			OutError += "; " + Assignment.PathText + " takes " + DescribeAcceptedText(Target.Property);
			return false;
		}
	}
	// The engine's scene components bring their world transform up to date when the Details panel
	// changes the relative one; the host's leave that to the caller.
	if (USceneComponent* SceneComponent = Cast<USceneComponent>(Target.Object))
	{
		SceneComponent->UpdateComponentToWorld();
	}

	// The first result cannot be reused: growing an array may move its elements, and for an append
	// Target.Value is null. With 2 elements, index 2 appends at first; once there are 3, the same
	// index resolves to real memory. A Value still null means no element was added, which is
	// reported as an error.
	FResolvedValue Changed;
	if (!ResolvePath(Actor, Assignment, Changed, OutError) || !Changed.Value)
	{
		OutError = "the value of " + Assignment.PathText + " is gone after it was set";
		return false;
	}
	FString Exported;
	// Read back from the property instead of repeating the typed text, so the caller sees the
	// value as it stands after the change callbacks. PPF_Delimited puts strings in quotes.
	Changed.Property->ExportTextItem(Exported, Changed.Value, nullptr, Changed.Object, PPF_Delimited);
	OutNewValue = ToStdString(Exported);
	return true;
}
