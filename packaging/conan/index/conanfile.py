"""Conan 2 recipe for gruvel in the style of the central index's build tools: the sources of a
release as an archive with its sha256 (conandata.yml), gruvel's own CMake config removed, and
CMakeDeps to write gruvel-config.cmake with an INTERFACE gruvel::gruvel and
gruvel_target_tables.cmake as its build module, which runs the program of this package. Take
it with tool_requires.

To make it a recipe of an index or of your own, fill in conandata.yml: for each version, the
URL of an archive of the release's commit (CHANGELOG.md names each release's commit) and the
archive's sha256; then conan create . --version=<v>.
"""

import os

from conan import ConanFile
from conan.errors import ConanInvalidConfiguration
from conan.tools.cmake import CMake, CMakeToolchain, cmake_layout
from conan.tools.files import copy, get, rename, rm
from conan.tools.scm import Version

required_conan_version = ">=2.0"


class GruvelConan(ConanFile):
    name = "gruvel"
    description = "Generator of zelk's default character tables, with the CMake function that runs it"
    license = "MIT"
    package_type = "application"
    settings = "os", "arch", "compiler", "build_type"
    # Where the build module stays: where gruvel's install puts it. The index keeps the
    # modules of other build tools in lib/cmake, which serves as well.
    module_folder = "share/cmake/gruvel"

    def validate(self):
        # This recipe serves gruvel 1.2.1 and later: an older release's build module looks for
        # its program in ways this package's layout does not give.
        if Version(self.version) < "1.2.1":
            raise ConanInvalidConfiguration(
                f"this recipe serves gruvel 1.2.1 and later, and gruvel {self.version} is "
                f"older: take the recipe of that release")
        served = self.conan_data["sources"]
        if self.version not in served:
            raise ConanInvalidConfiguration(
                f"conandata.yml names the sources of gruvel {', '.join(served)}, not of "
                f"gruvel {self.version}: add its url and sha256 there")

    def layout(self):
        cmake_layout(self)

    def source(self):
        get(self, **self.conan_data["sources"][self.version], strip_root=True)

    def generate(self):
        toolchain = CMakeToolchain(self)
        toolchain.cache_variables["GRUVEL_TESTS"] = False
        toolchain.cache_variables["GRUVEL_BENCH"] = False
        toolchain.cache_variables["GRUVEL_INSTALL"] = True
        toolchain.generate()

    def build(self):
        cmake = CMake(self)
        cmake.configure()
        cmake.build(target="gruvel")

    def package(self):
        copy(self, "LICENSE", src=self.source_folder,
             dst=os.path.join(self.package_folder, "licenses"))
        CMake(self).install()
        installed = os.path.join(self.package_folder, "share", "cmake", "gruvel")
        rm(self, "gruvel-config*.cmake", installed)
        rm(self, "gruvel-targets*.cmake", installed)
        rm(self, "*.pc", os.path.join(self.package_folder, "share", "pkgconfig"))
        module_folder = os.path.join(self.package_folder, self.module_folder)
        if os.path.normpath(module_folder) != os.path.normpath(installed):
            os.makedirs(os.path.dirname(module_folder), exist_ok=True)
            rename(self, installed, module_folder)

    def package_id(self):
        # The program loads only the C library: the compiler that built it, and the build
        # type, do not matter to the builds that run it.
        del self.info.settings.compiler
        del self.info.settings.build_type

    def package_info(self):
        self.cpp_info.includedirs = []
        self.cpp_info.libdirs = []
        self.cpp_info.bindirs = ["bin"]
        self.cpp_info.set_property("cmake_file_name", "gruvel")
        self.cpp_info.set_property("cmake_target_name", "gruvel::gruvel")
        self.cpp_info.set_property("cmake_build_modules",
                                   [f"{self.module_folder}/gruvel_target_tables.cmake"])
        # PkgConfigDeps writes gruvel.pc, whose variable gruvel names the program.
        self.cpp_info.set_property("pkg_config_name", "gruvel")
        suffix = ".exe" if self.settings.os == "Windows" else ""
        self.cpp_info.set_property("pkg_config_custom_content",
                                   f"gruvel=${{prefix}}/bin/gruvel{suffix}")
