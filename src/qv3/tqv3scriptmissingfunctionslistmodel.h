#pragma once

#include "tqv3scriptfunctionslistmodel.h"

// The functions the setup names but the current station's script lacks, for the red table "Missing
// Functions:" of the Scripts tab. Each refresh first rebuilds the station's missing list from the current
// setup. Otherwise as its base.
class TQV3ScriptMissingFunctionsListModel : public TQV3ScriptFunctionsListModel
{
    Q_OBJECT

public:
    explicit TQV3ScriptMissingFunctionsListModel(QObject *parent = nullptr);
    ~TQV3ScriptMissingFunctionsListModel() override;

public slots:
    void onVersionChanged() override;

protected:
    int listSize() const override;
    bool record(int index, TScriptFunctionInfo &out) const override;
};
