// The least a program can do to show a match: a background and the two photos, in a window like the game's.
// The whole-game benchmark sets the game beside it. It reads `background.bmp`, `left.bmp`, `right.bmp` and `places.txt`
// (the window rectangle of each photo, "x y width height" a line) from the folder that it is given, draws that many
// frames, and prints the processor time of a frame and its resident memory.

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

SDL_Texture* Load(SDL_Renderer* renderer, const std::string& file) {
    SDL_Surface* surface = SDL_LoadBMP(file.c_str());
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

/// Of all its threads.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMebibytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: glintrove-bare FOLDER FRAMES\n";
        return 2;
    }
    const std::string folder = argv[1];
    const int frameCount = std::stoi(argv[2]);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    SDL_Texture* background = renderer ? Load(renderer, folder + "/background.bmp") : nullptr;
    const std::vector<SDL_Texture*> photos{Load(renderer, folder + "/left.bmp"), Load(renderer, folder + "/right.bmp")};
    std::vector<SDL_Rect> places(2);
    std::ifstream placesFile(folder + "/places.txt");
    for (SDL_Rect& place : places) placesFile >> place.x >> place.y >> place.w >> place.h;
    if (!background || !photos[0] || !photos[1] || !placesFile) {
        std::cerr << "glintrove-bare: " << SDL_GetError() << '\n';
        return 1;
    }

    const double start = CpuSeconds();
    for (int frame = 0; frame < frameCount; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (size_t i = 0; i < photos.size(); ++i) SDL_RenderCopy(renderer, photos[i], nullptr, &places[i]);
        SDL_RenderPresent(renderer);
    }
    std::cout << "frame_ms " << 1000 * (CpuSeconds() - start) / frameCount << "\nresident_mib " << ResidentMebibytes()
              << std::endl;

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
