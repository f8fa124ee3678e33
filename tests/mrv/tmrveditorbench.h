#pragma once

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmrv.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"

#include <memory>

// What an editor or list of the MRV Communications tab finds around it, without a window: an application
// context whose current station is a new MRV logger (its working setup a new logger's) and an open device page
// "deviceView". A test makes one in init() and drops it in cleanup(); the schedule choice table lives as long
// as the bench, as start-up's does in the program.
struct TMrvEditorBench
{
    TMrvEditorBench()
        : schedule(std::make_unique<TMrvScheduleChoices>())
        , context(std::make_unique<TAppContext>())
        , mrv(new TMrv)
        , view(std::make_unique<TDeviceView>(nullptr, mrv)) // the context owns the station
    {
    }

    ~TMrvEditorBench()
    {
        view.reset();
        context.reset();
    }

    TMrvSetup &setup() { return mrv->workingSetup(); }

    std::unique_ptr<TMrvScheduleChoices> schedule;
    std::unique_ptr<TAppContext> context;
    TMrv *mrv;
    std::unique_ptr<TDeviceView> view;
};
