-- Drives an Ardour session with both Tarvo Naught modules (run by ardour-host-test.sh).
--   ardour7-lua tarvo-session.lua create <session folder> <export folder>
--   ardour7-lua tarvo-session.lua reload <session folder> <snapshot> ...
-- Prints "ok ..." / "FAIL ..." per check, "EXPORT <file> <frames> <channels> <rule> <label>"
-- per rendered file for the caller to measure, and "RESULT pass" or "RESULT fail".

local sessionName = "tarvo"
local sampleRate = 48000
local renderFrames = 12000                 -- 0.25 s
local floatWavPreset = "3f9e6b1c-2d47-4c8a-b5e0-91a7d3c6f248" -- export/tarvo-float.preset
-- "bounce" renders each track on its own, "export" through Ardour's export of the mix.
local renderMode = os.getenv ("TARVO_ARDOUR_RENDER") or "bounce"
local processCyclesBeforeLatency = 50
local processCyclesBeforeSave = 4
local processWaitMs = 5000
local tolerance = 1e-4
local expectedLatency = 31                 -- default 2x oversampling with real-time filters

local parameterNames = {
    "inGain", "outGain", "soften", "clipGuard", "gainLink", "pluginEnabled", "delta",
    "visualizerZoom", "displayEnabled", "masterPresetLoaded", "masterPresetModified",
}

-- Normalised values; every one differs from the default, and the formats differ where
-- a parameter allows it, so a restore cannot pass by taking the other module's state.
local defaults = { 0.5, 0.5, 0.0, 1, 0, 1, 0, 0.5, 1, 0, 0 }
local savedValues = {
    VST2 = { 0.625, 0.375, 0.4, 0, 1, 0, 1, 1.0, 0, 1, 1 },
    VST3 = { 0.25, 0.875, 0.75, 0, 1, 0, 1, 0.0, 0, 1, 1 },
}

local formats = {
    { label = "VST2", track = "VST2", type = ARDOUR.PluginType.LXVST },
    { label = "VST3", track = "VST3", type = ARDOUR.PluginType.VST3 },
}

local failures = 0

local function check (condition, text)
    if condition then
        print ("ok   " .. text)
    else
        failures = failures + 1
        print ("FAIL " .. text)
    end
    return condition
end

local function finish()
    print (failures == 0 and "RESULT pass" or ("RESULT fail (" .. failures .. ")"))
end

local function parameterIndex (name)
    for i, n in ipairs (parameterNames) do
        if n == name then return i - 1 end
    end
end

local function getParam (proc, index)
    return (ARDOUR.LuaAPI.get_processor_param (proc, index, true))
end

local function setParam (proc, name, value)
    ARDOUR.LuaAPI.set_processor_param (proc, parameterIndex (name), value)
end

-- One line per group of values; the mismatches are listed.
local function checkValues (proc, label, expected, context)
    local wrong = {}
    for i, name in ipairs (parameterNames) do
        local v = getParam (proc, i - 1)
        if math.abs (v - expected[i]) >= tolerance then
            wrong[#wrong + 1] = string.format ("%s is %.6g, expected %.6g", name, v, expected[i])
        end
    end
    check (#wrong == 0, string.format ("%s %s: %d parameter values%s", label, context, #parameterNames,
                                       #wrong == 0 and "" or (": " .. table.concat (wrong, "; "))))
end

-- The parameters a host lists, in order; JUCE's VST3 client adds its own "Bypass" last.
local function checkParameterList (proc, format)
    local plugin = proc:to_insert():plugin (0)
    local names = {}
    for i = 0, plugin:parameter_count() - 1 do
        local id = plugin:nth_parameter (i, true)
        if plugin:parameter_is_input (id) then
            names[#names + 1] = plugin:parameter_label (id)
        end
    end
    local expected = #parameterNames
    if format.type == ARDOUR.PluginType.VST3 and names[expected + 1] == "Bypass" then
        table.remove (names, expected + 1)
    end
    check (table.concat (names, ",") == table.concat (parameterNames, ","),
           format.label .. " parameters: " .. table.concat (names, ","))

    local notNormalised = {}
    for i = 0, expected - 1 do
        local _, t = plugin:get_parameter_descriptor (i, ARDOUR.ParameterDescriptor())
        local pd = t[2]
        if pd.lower ~= 0 or pd.upper ~= 1 then
            notNormalised[#notNormalised + 1] = string.format ("%s %g..%g", parameterNames[i + 1], pd.lower, pd.upper)
        end
    end
    check (#notNormalised == 0, format.label .. " ranges 0..1 " .. table.concat (notNormalised, ", "))
    checkValues (proc, format.label, defaults, "new instance")
end

local function findTarvo (route, format)
    local i = 0
    while true do
        local proc = route:nth_plugin (i)
        if proc:isnil() then return nil end
        if proc:name() == "Tarvo Naught" and proc:to_insert():type() == format.type then
            return proc
        end
        i = i + 1
    end
end

local function availablePlugins()
    local found = {}
    for p in ARDOUR.LuaAPI.list_plugins():iter() do
        if p.type ~= ARDOUR.PluginType.Lua then
            found[#found + 1] = p.name .. " (" .. ARDOUR.PluginType.name (p.type) .. ")"
        end
    end
    return table.concat (found, ", ")
end

-- Renders the track through its processors, as Ardour's "bounce with processing" does:
-- one float file per channel in the session's audio folder.
local function bounceTrack (track, name, rule, label)
    local region = track:bounce_range (0, renderFrames, ARDOUR.InterThreadInfo(), track:main_outs(), false, name)
    if not check (not region:isnil(), "bounced " .. name) then return end
    local audio = region:to_audioregion()
    for i = 0, audio:n_channels() - 1 do
        print (string.format ("EXPORT %s %d 1 %s %s, channel %d",
                              audio:source (i):to_filesource():path(), renderFrames, rule, label, i + 1))
    end
end

-- Exports the session's mix with every other track muted, through Ardour's export
-- (freewheeling, as a user's export does) into one stereo float file.
local function exportMix (session, tracks, label, folder, name, rule, text)
    for other, track in pairs (tracks) do
        track:mute_control():set_value (other == label and 0 or 1, PBD.GroupControlDisposition.NoGroup)
    end
    local export = session:simple_export() -- one per file: a used one renders nothing
    export:set_range (0, renderFrames)
    export:set_folder (folder)
    export:set_name (name)
    if check (export:set_preset (floatWavPreset), "float WAV export preset found")
       and check (export:run_export(), "exported " .. name) then
        print (string.format ("EXPORT %s/%s.wav %d 2 %s %s", folder, name, renderFrames, rule, text))
    end
end

--------------------------------------------------------------------------------
local function createStep (folder, exportFolder)
    local session = create_session (folder, sessionName, sampleRate)
    assert (session, "cannot create a session in " .. folder)

    local tracks, inserts = {}, {}
    for _, format in ipairs (formats) do
        local track = session:new_audio_track (2, 2, nil, 1, format.track, ARDOUR.PresentationInfo.max_order,
                                               ARDOUR.TrackMode.Normal, true, false):front()
        local noise = ARDOUR.LuaAPI.new_plugin (session, "ACE Noise", ARDOUR.PluginType.Lua, "")
        assert (not noise:isnil(), "ACE Noise is missing")
        track:add_processor_by_index (noise, 0, nil, true)
        ARDOUR.LuaAPI.set_processor_param (noise, 0, 0) -- level 0 dBFS

        local proc = ARDOUR.LuaAPI.new_plugin (session, "Tarvo Naught", format.type, "")
        if not check (not proc:isnil(), format.label .. " module found by Ardour") then
            print ("     Ardour knows: " .. availablePlugins())
        else
            track:add_processor_by_index (proc, 1, nil, true)
            checkParameterList (proc, format)
        end
        tracks[format.label], inserts[format.label] = track, proc
    end
    if failures > 0 then return end

    check (ARDOUR.LuaAPI.wait_for_process_callback (processCyclesBeforeLatency, processWaitMs),
           "engine processed " .. processCyclesBeforeLatency .. " cycles")
    for _, format in ipairs (formats) do
        local latency = inserts[format.label]:to_insert():signal_latency()
        check (latency == expectedLatency,
               string.format ("%s latency %d samples (expected %d)", format.label, latency, expectedLatency))
    end

    -- +12 dB after the clipper drives far past full scale: the clip guard alone holds the
    -- audio within it, and without the guard the float file must show the overs.
    for _, format in ipairs (formats) do
        local proc = inserts[format.label]
        setParam (proc, "outGain", 0.75)
        for _, guard in ipairs ({ { value = 1, rule = "within", text = "on" }, { value = 0, rule = "over", text = "off" } }) do
            setParam (proc, "clipGuard", guard.value)
            local name = string.lower (format.label) .. "-guard-" .. guard.text
            local label = format.label .. " clip guard " .. guard.text
            if renderMode == "export" then
                exportMix (session, tracks, format.label, exportFolder, name, guard.rule, label)
            else
                bounceTrack (tracks[format.label], name, guard.rule, label)
            end
        end
        setParam (proc, "outGain", defaults[parameterIndex ("outGain") + 1])
        setParam (proc, "clipGuard", defaults[parameterIndex ("clipGuard") + 1])
    end

    for _, format in ipairs (formats) do
        local proc = inserts[format.label]
        for i, name in ipairs (parameterNames) do
            setParam (proc, name, savedValues[format.label][i])
        end
        checkValues (proc, format.label, savedValues[format.label], "after setting")
    end
    -- A VST3 component takes parameter changes with the next process call: save after it.
    check (ARDOUR.LuaAPI.wait_for_process_callback (processCyclesBeforeSave, processWaitMs),
           "engine processed " .. processCyclesBeforeSave .. " cycles after the changes")
    check (session:save_state ("", false, false, false, false, false) == 0, "session saved")
end

local function reloadStep (folder, snapshots)
    for _, snapshot in ipairs (snapshots) do
        local session = load_session (folder, snapshot)
        if check (session ~= nil, "loaded snapshot " .. snapshot) then
            for _, format in ipairs (formats) do
                local route = session:route_by_name (format.track)
                local proc = (not route:isnil()) and findTarvo (route, format) or nil
                if check (proc ~= nil, snapshot .. ": " .. format.label .. " instance back on its track") then
                    checkValues (proc, format.label, savedValues[format.label], "restored from " .. snapshot)
                end
            end
            close_session()
        end
    end
end

--------------------------------------------------------------------------------
local step, folder = arg[1], arg[2]
if step == "create" then
    createStep (folder, arg[3])
elseif step == "reload" then
    local snapshots = {}
    for i = 3, #arg do snapshots[#snapshots + 1] = arg[i] end
    reloadStep (folder, snapshots)
else
    error ("unknown step " .. tostring (step))
end
finish()
