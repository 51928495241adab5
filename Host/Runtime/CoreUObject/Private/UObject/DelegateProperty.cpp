// Dynamic delegates: the helpers their templates call, the delegate property kinds and their text
// ("Object.Function" and "(Object.Function,Other.Function)").
#include "UObject/ScriptDelegates.h"

#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include "PropertyTextSyntax.h"

using namespace PropertyTextSyntax;

// Lets dynamic delegates call functions by name and lets delegate properties be written as text
// and read back. The helper functions at the top look a function up on its object by name for each
// call, so a binding is just an object and a function name. Both property kinds share the same
// path: export writes each binding through one routine, and import parses an entry, finds the
// object, finds the function, compares it with the property's signature and only then binds.
// Import builds its result in a local value and stores it last, so failed text leaves the property
// as it was.
DEFINE_LOG_CATEGORY_STATIC(LogDelegate, Log, All);

namespace HostScriptDelegates
{
	bool HasFunction(const UObject* Object, FName FunctionName)
	{
		return Object != nullptr && Object->FindFunction(FunctionName) != nullptr;
	}

	// Object must not be null, since it is dereferenced at once. Parms is handed on untouched, so
	// its layout has to be that of the named function's parameters.
	void Call(UObject* Object, FName FunctionName, void* Parms)
	{
		UFunction* Function = Object->FindFunctionChecked(FunctionName);
		Object->ProcessEvent(Function, Parms);
	}

	// Only logs: the caller is not told and can go on to bind. A null object passes without a
	// message.
	void CheckBindable(const UObject* Object, FName FunctionName)
	{
		if (Object != nullptr && Object->FindFunction(FunctionName) == nullptr)
		{
			UE_LOG(LogDelegate, Error,
				TEXT("Unable to bind delegate to '%s' of %s (the function might not be marked as a UFUNCTION)"),
				*FunctionName.ToString(), *Object->GetName());
		}
	}

	FName FunctionNameFromText(const TCHAR* Text)
	{
		const FString Whole(Text);
		int32 Start = 0;
		// Start ends up just past the last separator, which strips the class part from a written
		// member pointer. In "&AThing::OnHit" the separators sit at 0, 7 and 8, so Start is 9 and
		// the name is "OnHit"; text with no separator is kept whole.
		for (int32 Index = 0; Index < Whole.Len(); ++Index)
		{
			if (Whole[Index] == TEXT(':') || Whole[Index] == TEXT('&') || Whole[Index] == TEXT(' ') || Whole[Index] == TEXT('>'))
			{
				Start = Index + 1;
			}
		}
		return FName(*Whole.Mid(Start));
	}
} // namespace HostScriptDelegates

IMPLEMENT_FIELD(FDelegateProperty)
IMPLEMENT_FIELD(FMulticastDelegateProperty)
IMPLEMENT_FIELD(FMulticastInlineDelegateProperty)

namespace
{
	// "F" + the signature's name without "__DelegateSignature": the C++ type that declared it.
	FString DelegateTypeName(const UFunction* SignatureFunction, const TCHAR* Fallback)
	{
		if (!SignatureFunction)
		{
			return Fallback;
		}
		FString Name = SignatureFunction->GetName();
		const FString Suffix(TEXT("__DelegateSignature"));
		if (Name.EndsWith(Suffix))
		{
			// "OnHit__DelegateSignature" becomes "OnHit", and then "FOnHit" once the prefix is
			// added.
			Name.LeftChopInline(Suffix.Len());
		}
		return TEXT("F") + Name;
	}

	// Writes the object's short name, not its path, so reading the text back depends on the search
	// order in FindDelegateObject. An object that no longer resolves is written as "(null)".
	void ExportBinding(FString& ValueStr, const FScriptDelegate& Delegate)
	{
		const UObject* Object = Delegate.GetUObject();
		ValueStr += Object ? Object->GetName() : FString(TEXT("(null)"));
		ValueStr += TEXT(".");
		ValueStr += Delegate.GetFunctionName().ToString();
	}

	// The parameters (and return value) of a function, in order.
	TArray<const FProperty*> ParametersOf(const UFunction* Function)
	{
		TArray<const FProperty*> Result;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			// A function's local variables are properties too, but do not carry this flag, so they
			// drop out.
			if (It->HasAnyPropertyFlags(CPF_Parm))
			{
				Result.Add(*It);
			}
		}
		return Result;
	}

	// The bound function must take what the signature passes: same count, kinds and out flags.
	bool MatchesSignature(const UFunction* Function, const UFunction* Signature)
	{
		// With no signature to compare against, every function is accepted.
		if (!Signature)
		{
			return true;
		}
		const TArray<const FProperty*> Have = ParametersOf(Function);
		const TArray<const FProperty*> Want = ParametersOf(Signature);
		// Equal counts are also what makes indexing Want by Have's range valid below.
		if (Have.Num() != Want.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < Have.Num(); ++Index)
		{
			if (!Have[Index]->SameType(Want[Index])
				|| Have[Index]->HasAnyPropertyFlags(CPF_OutParm) != Want[Index]->HasAnyPropertyFlags(CPF_OutParm))
			{
				return false;
			}
		}
		return true;
	}

	// The object an entry names: a class (its default object), an object along Parent's outer
	// chain, then one in any package.
	UObject* FindDelegateObject(const FString& Name, UObject* Parent)
	{
		// A class wins over an instance of the same name, and the binding then goes to its default
		// object.
		if (UClass* Class = FindObject<UClass>(ANY_PACKAGE, *Name))
		{
			return Class->GetDefaultObject();
		}
		// Each level is tried as the object itself, then as the holder of an object with that
		// name, so the nearest match is taken before a wider one. A null Parent skips straight to
		// the global search.
		for (UObject* Outer = Parent; Outer; Outer = Outer->GetOuter())
		{
			if (Outer->GetName() == Name)
			{
				return Outer;
			}
			if (UObject* Found = StaticFindObjectFast(UObject::StaticClass(), Outer, FName(*Name)))
			{
				return Found;
			}
		}
		return StaticFindObject(UObject::StaticClass(), ANY_PACKAGE, *Name);
	}

	// Tells the word "None" from a longer entry that merely begins with it.
	bool IsBindingChar(TCHAR Char)
	{
		return IsIdentifierChar(Char) || Char == TEXT('.') || Char == TEXT('(') || Char == TEXT(')');
	}

	// Reads "Object.Function" or "Function" (Parent's own function) and binds it. Returns the text
	// after the entry, or null with a message.
	const TCHAR* ImportBinding(const TCHAR* Buffer, FScriptDelegate& OutDelegate, const UFunction* Signature,
		UObject* Parent, const FProperty* Property, FOutputDevice* ErrorText)
	{
		const TCHAR* Start = SkipWhitespace(Buffer);
		const TCHAR* End = Start;
		// Stops at the first character that cannot belong to an entry, leaving any ',' or ')' for
		// the caller to read.
		while (IsIdentifierChar(*End) || *End == TEXT('.'))
		{
			++End;
		}
		const FString Entry(int32(End - Start), Start);
		if (Entry.IsEmpty())
		{
			Report(ErrorText, Property, FString::Printf(TEXT("expected Object.Function, found %s"), *DescribeText(Start)));
			return nullptr;
		}
		int32 Dot = INDEX_NONE;
		// The last dot splits the entry, so the object part may itself be dotted:
		// "Level.Door.Open" gives object "Level.Door" and function "Open".
		Entry.FindLastChar(TEXT('.'), Dot);
		const FString ObjectName = Dot == INDEX_NONE ? FString() : Entry.Left(Dot);
		const FString FunctionName = Dot == INDEX_NONE ? Entry : Entry.Mid(Dot + 1);
		UObject* Object = ObjectName.IsEmpty() ? Parent : FindDelegateObject(ObjectName, Parent);
		if (!Object)
		{
			Report(ErrorText, Property, FString::Printf(TEXT("no object named '%s' to bind"), *ObjectName));
			return nullptr;
		}
		const UFunction* Function = Object->FindFunction(FName(*FunctionName));
		if (!Function)
		{
			Report(ErrorText, Property,
				FString::Printf(TEXT("%s has no function named '%s'"), *Object->GetName(), *FunctionName));
			return nullptr;
		}
		// A call passes its parameters as one raw block, so a function with different parameters
		// would misread it.
		if (!MatchesSignature(Function, Signature))
		{
			Report(ErrorText, Property,
				FString::Printf(TEXT("function '%s' does not match the delegate's signature"), *FunctionName));
			return nullptr;
		}
		// Reached only after every check has passed; on failure OutDelegate is left untouched.
		OutDelegate.BindUFunction(Object, FName(*FunctionName));
		return End;
	}
} // namespace

// ---- single-cast -------------------------------------------------------------------------------
FDelegateProperty::FDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TDelegateBase(InOwner, InName, InObjectFlags)
{
}

FDelegateProperty::FDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags,
	int32 InOffset, EPropertyFlags InFlags, UFunction* InSignatureFunction)
	: TDelegateBase(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, SignatureFunction(InSignatureFunction)
{
}

FString FDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	return DelegateTypeName(SignatureFunction, TEXT("FScriptDelegate"));
}

bool FDelegateProperty::SameType(const FProperty* Other) const
{
	// The base comparison must come first, because the cast relies on Other being the same kind of
	// property. Signatures are compared by pointer, so two separate ones with identical parameters
	// still differ.
	return FProperty::SameType(Other) && static_cast<const FDelegateProperty*>(Other)->SignatureFunction == SignatureFunction;
}

void FDelegateProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
	UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;
	ExportBinding(ValueStr, GetPropertyValue(PropertyValue));
}

const TCHAR* FDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
	UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	(void)PortFlags;
	const TCHAR* Start = SkipWhitespace(Buffer);
	// The comparison ignores case, so "none" unbinds as well. Start[4] can be read because four
	// characters have already matched; in "NoneSuch.Open" it is 'S', and the text is parsed as a
	// binding instead.
	if (FCString::Strnicmp(Start, TEXT("None"), 4) == 0 && !IsBindingChar(Start[4]))
	{
		GetPropertyValuePtr(Data)->Unbind();
		return Start + 4;
	}
	FScriptDelegate Imported;
	const TCHAR* End = ImportBinding(Start, Imported, SignatureFunction, OwnerObject, this, ErrorText);
	if (End)
	{
		*GetPropertyValuePtr(Data) = Imported;
	}
	return End;
}

// ---- multicast ---------------------------------------------------------------------------------
FMulticastDelegateProperty::FMulticastDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TMulticastBase(InOwner, InName, InObjectFlags)
{
}

FMulticastDelegateProperty::FMulticastDelegateProperty(FFieldVariant InOwner, const FName& InName,
	EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UFunction* InSignatureFunction)
	: TMulticastBase(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, SignatureFunction(InSignatureFunction)
{
}

void FMulticastDelegateProperty::AddDelegate(FScriptDelegate ScriptDelegate, UObject* Parent, void* PropertyValue) const
{
	// PropertyValue, when given, is the address of the delegate value itself; otherwise the value
	// is found at this property's offset inside Parent. One of the two must therefore be non-null.
	void* Value = PropertyValue ? PropertyValue : ContainerPtrToValuePtr<void>(Parent);
	// Adding a binding that is already in the list changes nothing.
	GetPropertyValuePtr(Value)->AddUnique(ScriptDelegate);
}

void FMulticastDelegateProperty::RemoveDelegate(const FScriptDelegate& ScriptDelegate, UObject* Parent, void* PropertyValue) const
{
	void* Value = PropertyValue ? PropertyValue : ContainerPtrToValuePtr<void>(Parent);
	GetPropertyValuePtr(Value)->Remove(ScriptDelegate);
}

void FMulticastDelegateProperty::ClearDelegate(UObject* Parent, void* PropertyValue) const
{
	void* Value = PropertyValue ? PropertyValue : ContainerPtrToValuePtr<void>(Parent);
	GetPropertyValuePtr(Value)->Clear();
}

FString FMulticastDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	return DelegateTypeName(SignatureFunction, TEXT("FMulticastScriptDelegate"));
}

bool FMulticastDelegateProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other)
		&& static_cast<const FMulticastDelegateProperty*>(Other)->SignatureFunction == SignatureFunction;
}

void FMulticastDelegateProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
	UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue, (void)Parent, (void)PortFlags, (void)ExportRootScope;
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (const FScriptDelegate& Delegate : GetPropertyValue(PropertyValue).GetInvocationList())
	{
		// Entries without a function name are left out. The comma depends on bFirst rather than on
		// position, so a skipped first entry followed by Door.Open and Lamp.Toggle still gives
		// "(Door.Open,Lamp.Toggle)".
		if (Delegate.GetFunctionName() == NAME_None)
		{
			continue;
		}
		if (!bFirst)
		{
			ValueStr += TEXT(",");
		}
		bFirst = false;
		ExportBinding(ValueStr, Delegate);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FMulticastDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
	UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	(void)PortFlags;
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	if (*Cursor != TEXT('('))
	{
		Report(ErrorText, this, FString::Printf(TEXT("expected '(' to open the bindings, found %s"), *DescribeText(Cursor)));
		return nullptr;
	}
	Cursor = SkipWhitespace(Cursor + 1);
	// The parsed list replaces the old bindings rather than adding to them, so "()" clears the
	// property.
	FMulticastScriptDelegate Imported;
	bool bAny = false;
	while (*Cursor != TEXT(')'))
	{
		FScriptDelegate Binding;
		Cursor = ImportBinding(Cursor, Binding, SignatureFunction, OwnerObject, this, ErrorText);
		if (!Cursor)
		{
			return nullptr;
		}
		// Repeated entries collapse: "(Door.Open,Door.Open)" yields one binding.
		Imported.AddUnique(Binding);
		bAny = true;
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor == TEXT(','))
		{
			Cursor = SkipWhitespace(Cursor + 1);
		}
		else if (*Cursor != TEXT(')'))
		{
			// Text that ends before the ')' is also caught here, since the terminator is neither
			// character, so the loop cannot run past the end of the buffer.
			Report(ErrorText, this, FString::Printf(TEXT("expected ',' or ')' after a binding, found %s"), *DescribeText(Cursor)));
			return nullptr;
		}
	}
	(void)bAny;
	*GetPropertyValuePtr(Data) = Imported;
	return Cursor + 1;
}
