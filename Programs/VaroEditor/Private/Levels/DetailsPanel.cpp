/*
 * Drives a property editor view on a set of objects with text paths and values. SetValue converts
 * its strings and leaves the change to SetRow; when that fails, it looks the path up again to tell
 * a wrong path from a refused value. SetRow also notifies the objects itself when the view
 * accepted a value without changing anything. Press, Expand and Draw hand their work to the view.
 */
#include "Levels/DetailsPanel.h"

#include "Levels/PropertyAssignment.h"
#include "TextConversion.h"

#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"
#include "PropertyHandle.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

FDetailsPanel::FDetailsPanel(const TArray<UObject*>& Objects)
{
	// The checked load stops the program if the module is missing, so there is no failure to
	// handle here.
	FPropertyEditorModule& PropertyEditor = FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor"));
	FDetailsViewArgs Args;
	Args.DefaultsOnlyVisibility = EEditDefaultsOnlyNodeVisibility::Hide;
	Args.bAllowMultipleTopLevelObjects = false;
	View = PropertyEditor.CreateDetailView(Args);
	View->SetObjects(Objects);
}

FDetailsPanel::~FDetailsPanel()
{
	// Closed before the objects go: its layouts are released now.
	View.Reset();
}

bool FDetailsPanel::SetRow(const FString& Path, const FString& Value, FString& OutReason)
{
	bool bChanged = false;
	if (!View->SetRowValue(Path, Value, &OutReason, &bChanged))
	{
		return false;
	}
	// After a real change the handle is left null and the method ends early, so the notifications
	// below are for an accepted but unchanged value. A row without a handle ends here too.
	TSharedPtr<IPropertyHandle> Handle = bChanged ? nullptr : View->FindRowHandle(Path);
	if (!Handle)
	{
		return true;
	}
	// The element of the objects' property the row is in, if it is in one.
	int32 MemberIndex = INDEX_NONE;
	TSharedPtr<IPropertyHandle> Step = Handle;
	// Climbs until Step's parent has no parent of its own. For a chain of name, element 2, list,
	// Step stops at element 2, whose index is the one wanted. A handle without a parent leaves
	// MemberIndex at INDEX_NONE.
	while (Step->GetParentHandle() && Step->GetParentHandle()->GetParentHandle())
	{
		Step = Step->GetParentHandle();
	}
	if (Step->GetParentHandle())
	{
		MemberIndex = Step->GetIndexInArray() != INDEX_NONE ? Step->GetIndexInArray() : Step->GetArrayIndex();
	}
	TArray<UObject*> Objects;
	Handle->GetOuterObjects(Objects);
	FProperty* Member = Handle->GetMetaDataProperty();
	for (UObject* Object : Objects)
	{
		if (!Object)
		{
			continue;
		}
		Object->PreEditChange(Member);
		// The event names the row's own property, while the active member is the objects' property
		// that contains it; for a field inside a struct the two differ.
		FPropertyChangedEvent Event(Handle->GetProperty(), EPropertyChangeType::ValueSet);
		Event.SetActiveMemberProperty(Member);
		if (MemberIndex != INDEX_NONE)
		{
			TArray<TMap<FString, int32>> Indices;
			// One map is enough, since each event goes to a single object.
			Indices.AddDefaulted_GetRef().Add(Member->GetName(), MemberIndex);
			Event.SetArrayIndexPerObject(Indices);
		}
		Object->PostEditChangeProperty(Event);
	}
	return true;
}

bool FDetailsPanel::SetValue(const std::string& Path, const std::string& Value, std::string& OutError)
{
	FString Error;
	if (SetRow(ToFString(Path), ToFString(Value), Error))
	{
		return true;
	}
	// The path was found when it has a handle (or names the element an array would append): the
	// value was refused.
	const FProperty* Property = nullptr;
	if (TSharedPtr<IPropertyHandle> Handle = View->FindRowHandle(ToFString(Path)))
	{
		Property = Handle->GetProperty();
	}
	else if (Path.size() > 2 && Path.back() == ')' && Path.rfind('(') != std::string::npos)
	{
		// Cutting at the last '(' turns "Items(3)" into "Items". If that is an array, its element
		// type describes what the new element would take.
		if (TSharedPtr<IPropertyHandle> ArrayHandle = View->FindRowHandle(ToFString(Path.substr(0, Path.rfind('(')))))
		{
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(ArrayHandle->GetProperty());
			Property = ArrayProperty ? ArrayProperty->Inner : nullptr;
		}
	}
	if (!Property)
	{
		// No property was found, so the path itself is at fault and the panel's reason is passed
		// on alone.
		OutError = ToStdString(Error);
		return false;
	}
	OutError = "cannot set " + Path + " to '" + Value + "'";
	if (!Error.IsEmpty())
	{
		OutError += " (" + ToStdString(Error) + ")";
	}
	OutError += "; " + Path + " takes " + DescribeAcceptedText(Property);
	return false;
}

bool FDetailsPanel::Press(const std::string& Button, std::string& OutError)
{
	FString Error;
	if (View->PressButton(ToFString(Button), &Error))
	{
		return true;
	}
	OutError = ToStdString(Error);
	return false;
}

bool FDetailsPanel::Expand(const std::string& Path, std::string& OutError)
{
	FString Error;
	if (View->SetRowExpansion(ToFString(Path), true, &Error))
	{
		return true;
	}
	OutError = ToStdString(Error);
	return false;
}

FDetailsViewDrawing FDetailsPanel::Draw()
{
	return View->Draw();
}
