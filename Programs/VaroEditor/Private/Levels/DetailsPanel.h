// The Details panel as the commands use it: a view of the property editor on some objects, opened as
// the level editor opens it (properties editable on defaults only are left out), with the designer's
// actions and messages that name what went wrong and what would have been right.
#pragma once

#include "CoreMinimal.h"
#include "Host/DetailsViewDrawing.h"
#include "IDetailsView.h"

#include <string>

class FDetailsPanel
{
public:
	explicit FDetailsPanel(const TArray<UObject*>& Objects);
	~FDetailsPanel();
	FDetailsPanel(const FDetailsPanel&) = delete;
	FDetailsPanel& operator=(const FDetailsPanel&) = delete;

	// Sets the row at Path from text through its handle. False with OutError naming the path or the
	// value and what it takes.
	bool SetValue(const std::string& Path, const std::string& Value, std::string& OutError);

	// SetValue's core, for callers that word their own messages: OutReason says why the panel refused
	// the value. A value equal to the current one changes nothing and runs no callback, but the
	// objects are still told that the property was set, so that a level replaces text it kept for
	// it (a reference that did not resolve, set to None).
	bool SetRow(const FString& Path, const FString& Value, FString& OutReason);

	bool Press(const std::string& Button, std::string& OutError);

	bool Expand(const std::string& Path, std::string& OutError);

	FDetailsViewDrawing Draw();

	IDetailsView& GetView() const
	{
		return *View;
	}

private:
	TSharedPtr<IDetailsView> View;
};
