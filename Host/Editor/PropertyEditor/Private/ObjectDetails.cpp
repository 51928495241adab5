/*
 * Builds the call buttons of a details view from the reflection data of the selected class.
 * CustomizeDetails first makes sure that a live placed object is selected, then gathers the
 * functions that qualify along the class chain, and last adds one button per function to the
 * category its metadata names. MakeInstance is the factory through which the layout is registered.
 */
#include "ObjectDetails.h"

#include "DetailLayoutBuilderImpl.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

TSharedRef<IDetailCustomization> FObjectDetails::MakeInstance()
{
	return MakeShareable(new FObjectDetails);
}

void FObjectDetails::CustomizeDetails(IDetailLayoutBuilder& DetailBuilder)
{
	// Class defaults and archetypes get no buttons: there is no placed object to call.
	bool bAnyInstance = false;
	for (const TWeakObjectPtr<UObject>& Weak : DetailBuilder.GetSelectedObjects())
	{
		const UObject* Object = Weak.Get();
		bAnyInstance = bAnyInstance || (Object && !Object->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject));
	}
	UClass* BaseClass = DetailBuilder.GetBaseClass();
	if (!bAnyInstance || !BaseClass)
	{
		return;
	}

	// Parameterless CallInEditor functions, the root class's first, each in declaration order; an
	// override keeps the place of the function it overrides.
	TArray<UClass*> Chain;
	// Inserting at the front turns the walk around: for C derived from B derived from A, the chain
	// ends up as A, B, C.
	for (UClass* Class = BaseClass; Class; Class = Class->GetSuperClass())
	{
		Chain.Insert(Class, 0);
	}
	TArray<UFunction*> Functions;
	TArray<FName> Seen;
	for (UClass* Class : Chain)
	{
		for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			UFunction* Function = *It;
			// Names are compared, not function objects: a derived override finds its name in Seen
			// and is skipped, so the button holds the function found nearest the root.
			if (Function->HasMetaData(TEXT("CallInEditor")) && Function->ParmsSize == 0 && !Seen.Contains(Function->GetFName()))
			{
				Seen.Add(Function->GetFName());
				Functions.Add(Function);
			}
		}
	}

	// The cast is unchecked, so DetailBuilder must be an FDetailLayoutBuilderImpl; the categories
	// it hands out are likewise taken to be FDetailCategoryImpl.
	FDetailLayoutBuilderImpl& Layout = static_cast<FDetailLayoutBuilderImpl&>(DetailBuilder);
	for (UFunction* Function : Functions)
	{
		const FString& Category = Function->GetMetaData(TEXT("Category"));
		TSharedPtr<FDetailButton> Button = MakeShared<FDetailButton>();
		Button->Function = Function;
		const FString& DisplayName = Function->GetMetaData(TEXT("DisplayName"));
		// Without a DisplayName the caption is made from the function's name, so BakeLights reads
		// "Bake Lights".
		Button->Caption = DisplayName.IsEmpty() ? FName::NameToDisplayString(Function->GetName(), false) : DisplayName;
		Button->ToolTip = Function->GetMetaData(TEXT("ToolTip"));
		FDetailCategoryImpl& Target =
			static_cast<FDetailCategoryImpl&>(Layout.EditCategory(FName(Category.IsEmpty() ? TEXT("Default") : *Category)));
		Target.AddButton(Button);
	}
}
