// FUIAction: what a menu entry or a context action does and when it may run.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"

DECLARE_DELEGATE(FExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FCanExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FIsActionChecked);
DECLARE_DELEGATE_RetVal(bool, FIsActionButtonVisible);

struct SLATE_API FUIAction
{
	FExecuteAction ExecuteAction;
	FCanExecuteAction CanExecuteAction;
	FIsActionChecked GetActionCheckState;
	FIsActionButtonVisible IsActionVisibleDelegate;

	FUIAction();
	explicit FUIAction(FExecuteAction InExecuteAction);
	FUIAction(FExecuteAction InExecuteAction, FCanExecuteAction InCanExecuteAction);

	// Whether the action may run now (true when nothing says otherwise).
	bool CanExecute() const;

	// Runs the action if it may run; true if it ran.
	bool Execute() const;

	bool IsBound() const
	{
		return ExecuteAction.IsBound();
	}
};
