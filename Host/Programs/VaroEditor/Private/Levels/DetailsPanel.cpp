/*
 * Wraps the property editor's details view so that commands can set rows, press buttons, expand
 * rows and draw by path, with std::string at the boundary. The calls forward to one shared View,
 * created in the constructor and released in the destructor. Failures come back as false with a
 * message in OutError.
 */
#include "Levels/DetailsPanel.h"

#include "Levels/PropertyAssignment.h"
#include "TextConversion.h"

#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"
#include "PropertyHandle.h"

FDetailsPanel::FDetailsPanel(const TArray<UObject*>& Objects)
{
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

bool FDetailsPanel::SetValue(const std::string& Path, const std::string& Value, std::string& OutError)
{
	FString Error;
	if (View->SetRowValue(ToFString(Path), ToFString(Value), &Error))
	{
		return true;
	}
	// The path was found when it has a handle (or names the element an array would append): the
	// value was refused.
	const FProperty* Property = nullptr;
	// Reached only after SetRowValue failed. Finding a property here means the path was good and
	// the value was not, which earns a more helpful message.
	if (TSharedPtr<IPropertyHandle> Handle = View->FindRowHandle(ToFString(Path)))
	{
		Property = Handle->GetProperty();
	}
	else if (Path.size() > 2 && Path.back() == ')' && Path.rfind('(') != std::string::npos)
	{
		// An element about to be appended has no row yet. For "Items(2)" on a two-element array,
		// the part before the last parenthesis, "Items", is looked up and its element property
		// describes the accepted text.
		if (TSharedPtr<IPropertyHandle> ArrayHandle = View->FindRowHandle(ToFString(Path.substr(0, Path.rfind('(')))))
		{
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(ArrayHandle->GetProperty());
			Property = ArrayProperty ? ArrayProperty->Inner : nullptr;
		}
	}
	if (!Property)
	{
		// No property was found, so the view's own error is passed on unchanged.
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
