// Drives one module of either platform over a shared input file, so that the Linux and
// the Windows modules can be compared file for file (tests/host/windows).
//
//   TarvoModuleRunner render  vst3|vst2 MODULE INPUT.f32 OUTPUT_FOLDER
//       every setting of the table: NAME.f32 (the output) and NAME.state (the host state)
//   TarvoModuleRunner restate vst3|vst2 MODULE STATE_FOLDER OUTPUT_FOLDER
//       each NAME.state loaded into a fresh instance and saved again as NAME.state
//   TarvoModuleRunner time    vst3|vst2 MODULE INPUT.f32 online|offline PASSES
//       nanoseconds per stereo sample frame of processing, best of PASSES
//
// INPUT.f32 holds interleaved stereo 32-bit floats (little-endian).

#include "ModuleRunner.h"

#include <chrono>
#include <iostream>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    // The order is the host's parameter order, because the values are used directly as indices:
    // inGain is 0, soften 2 and delta 6. Inserting or moving an entry would make the settings
    // below change other parameters.
    enum Parameter { inGain, outGain, soften, clipGuard, gainLink, pluginEnabled, delta };

    // The values are pairs of parameter index and normalised value; parameters that are not listed
    // keep the value a new instance has.
    struct Setting
    {
        const char* name;
        bool offline, stereo;
        std::vector<std::pair<int, float>> values;
    };

    // Each name becomes the name of the output files, so names must be unique and stay the same on
    // both platforms for the files to pair up.
    const std::vector<Setting> settings {
        { "defaults", false, true, {} },
        { "hot", false, true, { { inGain, 0.85f }, { soften, 0.3f } } },
        { "hot-offline", true, true, { { inGain, 0.85f }, { outGain, 0.4f }, { soften, 0.6f } } },
        { "no-guard", true, true, { { inGain, 0.9f }, { outGain, 0.7f }, { clipGuard, 0.0f } } },
        { "delta", false, true, { { inGain, 0.8f }, { delta, 1.0f } } },
        { "disabled", true, true, { { inGain, 0.8f }, { pluginEnabled, 0.0f } } },
        { "mono", false, false, { { inGain, 0.8f }, { soften, 0.5f } } },
    };

    // Splits the interleaved samples into two channels. A frame takes 8 bytes and the division
    // drops an incomplete one: 20 bytes give 2 frames. An unreadable file gives no channels at
    // all, while a file shorter than one frame gives two empty channels.
    std::vector<std::vector<float>> readInput (const juce::File& file)
    {
        juce::MemoryBlock data;
        if (! file.loadFileAsData (data))
            return {};
        const auto frames = data.getSize() / (2 * sizeof (float));
        const auto* samples = static_cast<const float*> (data.getData());
        std::vector<std::vector<float>> channels (2, std::vector<float> (frames));
        for (size_t i = 0; i < frames; ++i)
            for (size_t ch = 0; ch < 2; ++ch)
                channels[ch][i] = samples[2 * i + ch];
        return channels;
    }

    /** Processes the whole input in host blocks; the output goes into output, interleaved,
        when one is given (timing leaves it out, so that only processing is measured). */
    void render (ModuleRunner& runner, const std::vector<std::vector<float>>& input, bool stereo,
                 std::vector<float>* output)
    {
        // Mono uses only the first input channel; the two are not mixed.
        const auto numChannels = stereo ? input.size() : 1;
        const auto total = (int) input[0].size();
        // The block is allocated once, at full size, and reused; the last round may fill only its
        // beginning.
        std::vector<std::vector<float>> block (numChannels, std::vector<float> (blockSize));
        if (output != nullptr)
            output->reserve ((size_t) total * numChannels);

        // An input of 1200 frames runs as blocks of 512, 512 and 176. The output has as many
        // frames as the input, so a module's latency stays in it as a delay and its end is not
        // flushed out.
        for (int start = 0; start < total; start += blockSize)
        {
            const auto n = std::min (blockSize, total - start);
            for (size_t ch = 0; ch < numChannels; ++ch)
                std::copy_n (input[ch].begin() + start, n, block[ch].begin());
            runner.process (block, n);
            // The samples are collected before the next round, which overwrites the block with new
            // input.
            if (output != nullptr)
                for (int i = 0; i < n; ++i)
                    for (const auto& channel : block)
                        output->push_back (channel[(size_t) i]);
        }
    }

    bool write (const juce::File& file, const void* data, size_t size)
    {
        return file.replaceWithData (data, size);
    }

    // Returns the exit code 1, so callers can report and leave in one statement.
    int fail (const juce::String& message)
    {
        std::cerr << message << "\n";
        return 1;
    }

    // Relative arguments are resolved against the working directory, since juce::File expects
    // absolute paths; an absolute argument stays as it is.
    juce::File argumentFile (const char* path)
    {
        return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (path));
    }

    // Renders each setting with a newly opened module, so neither parameters nor audio history
    // pass from one setting to the next. The first failure ends the run and leaves the files
    // already written in place.
    int renderAll (ModuleRunner::Format format, const juce::String& module, const juce::File& inputFile,
                   const juce::File& outputFolder)
    {
        const auto input = readInput (inputFile);
        // Both forms of empty input are caught here, no channels and channels without frames,
        // before render() reads input[0].
        if (input.empty() || input[0].empty())
            return fail ("cannot read " + inputFile.getFullPathName());
        outputFolder.createDirectory();

        for (const auto& setting : settings)
        {
            // The VST2 runner refuses mono, which would otherwise end the whole run at the layout
            // check below.
            if (format == ModuleRunner::Format::vst2 && ! setting.stereo)
                continue;
            auto runner = ModuleRunner::open (format, module);
            if (runner == nullptr)
                return fail ("cannot open " + module);
            if (! runner->setStereo (setting.stereo))
                return fail (juce::String ("layout refused: ") + setting.name);
            // Parameters are set before prepare(), so the module is prepared with the setting's
            // values and its first block already uses them.
            for (const auto& [index, value] : setting.values)
                runner->setParameter (index, value);
            runner->prepare (sampleRate, blockSize, setting.offline);

            std::vector<float> output;
            render (*runner, input, setting.stereo, &output);
            // The state is taken after processing, so it would also show a parameter that changed
            // while rendering.
            const auto state = runner->getState();
            const juce::String name (setting.name);
            if (! write (outputFolder.getChildFile (name + ".f32"), output.data(), output.size() * sizeof (float))
                || ! write (outputFolder.getChildFile (name + ".state"), state.getData(), state.getSize()))
                return fail ("cannot write into " + outputFolder.getFullPathName());
            std::cout << name << ": latency " << runner->latencySamples() << ", " << state.getSize()
                      << " bytes of state\n";
        }
        return 0;
    }

    // Loads each state into its own new module and saves it under the same file name, so results
    // can be compared by name. The module is never prepared, as no audio is processed. If both
    // folders are the same, the input states are replaced.
    int restateAll (ModuleRunner::Format format, const juce::String& module, const juce::File& stateFolder,
                    const juce::File& outputFolder)
    {
        outputFolder.createDirectory();
        const auto states = stateFolder.findChildFiles (juce::File::findFiles, false, "*.state");
        if (states.isEmpty())
            return fail ("no states in " + stateFolder.getFullPathName());

        for (const auto& file : states)
        {
            juce::MemoryBlock state;
            auto runner = ModuleRunner::open (format, module);
            if (runner == nullptr || ! file.loadFileAsData (state))
                return fail ("cannot open " + module + " or read " + file.getFullPathName());
            runner->setState (state);
            const auto saved = runner->getState();
            if (! write (outputFolder.getChildFile (file.getFileName()), saved.getData(), saved.getSize()))
                return fail ("cannot write into " + outputFolder.getFullPathName());
        }
        return 0;
    }

    // Measures one prepared module over repeated passes of the whole input, always in stereo.
    int timeProcessing (ModuleRunner::Format format, const juce::String& module, const juce::File& inputFile,
                        bool offline, int passes)
    {
        const auto input = readInput (inputFile);
        auto runner = ModuleRunner::open (format, module);
        if (input.empty() || runner == nullptr)
            return fail ("cannot read the input or open " + module);
        runner->setStereo (true);
        runner->prepare (sampleRate, blockSize, offline);
        // The first pass is not timed, so one-time costs such as first memory accesses stay out of
        // the result.
        render (*runner, input, true, nullptr); // warm-up

        auto best = std::chrono::nanoseconds::max();
        for (int pass = 0; pass < passes; ++pass)
        {
            const auto start = std::chrono::steady_clock::now();
            // The timed part includes copying the input into blocks, which is the same work for
            // every module.
            render (*runner, input, true, nullptr);
            // The shortest pass counts, because interruptions by other programs can only make a
            // pass longer.
            best = std::min (best, std::chrono::duration_cast<std::chrono::nanoseconds> (std::chrono::steady_clock::now() - start));
        }
        // Dividing by frames makes inputs of different length comparable: 4800000 ns for 48000
        // frames prints 100.
        std::cout << (double) best.count() / (double) input[0].size() << "\n";
        return 0;
    }
}

int main (int argc, char* argv[])
{
    // JUCE's message manager must exist for as long as a module is in use, so this stays alive
    // until main returns.
    juce::ScopedJuceInitialiser_GUI juce;

    // Counts the program's name: render and restate need exactly these 6 entries, and time needs a
    // seventh for PASSES.
    if (argc < 6)
        return fail ("usage: TarvoModuleRunner render|restate|time vst3|vst2 MODULE ...");

    const juce::String command (argv[1]), formatName (argv[2]);
    // Every name other than "vst2" selects VST3.
    const auto format = formatName == "vst2" ? ModuleRunner::Format::vst2 : ModuleRunner::Format::vst3;
    const auto module = argumentFile (argv[3]).getFullPathName();

    if (command == "render")
        return renderAll (format, module, argumentFile (argv[4]), argumentFile (argv[5]));
    if (command == "restate")
        return restateAll (format, module, argumentFile (argv[4]), argumentFile (argv[5]));
    // Any mode word other than "offline" means online. Without exactly 7 entries, time falls
    // through to the error below.
    if (command == "time" && argc == 7)
        return timeProcessing (format, module, argumentFile (argv[4]), juce::String (argv[5]) == "offline",
                               juce::String (argv[6]).getIntValue());
    return fail ("unknown command " + command);
}
